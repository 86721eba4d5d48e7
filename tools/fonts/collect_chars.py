#!/usr/bin/python3
"""Writes every character the game can show to one text file for pyftsubset.

Sources: the seed file, every text file under resources/Lang/ and every string value
(keys too: some records use words as keys) in resources/**/*.json.
"""
import json
import pathlib
import sys


def strings_in(value, out):
    if isinstance(value, str):
        out.append(value)
    elif isinstance(value, dict):
        for k, v in value.items():
            out.append(k)
            strings_in(v, out)
    elif isinstance(value, list):
        for v in value:
            strings_in(v, out)


def read_text(path):
    try:
        return path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as err:
        print(f"collect_chars: skipping {path}: {err}", file=sys.stderr)
        return ""


def main():
    if len(sys.argv) != 4:
        print("usage: collect_chars.py SEED RESOURCES OUT", file=sys.stderr)
        return 2
    seed, resources, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    texts = [read_text(seed)]
    lang = resources / "Lang"
    if lang.is_dir():
        texts += [read_text(p) for p in sorted(lang.rglob("*")) if p.is_file()]
    for p in sorted(resources.rglob("*.json")):
        try:
            strings_in(json.loads(read_text(p) or "null"), texts)
        except json.JSONDecodeError as err:
            print(f"collect_chars: {p} is not JSON ({err}); reading it as text", file=sys.stderr)
            texts.append(read_text(p))
    chars = sorted({c for t in texts for c in t if c.isprintable() or c == "\u3000"})
    pathlib.Path(out).write_text("".join(chars), encoding="utf-8")
    print(f"collect_chars: {len(chars)} distinct characters")
    return 0


if __name__ == "__main__":
    sys.exit(main())
