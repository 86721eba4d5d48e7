#!/usr/bin/python3
"""Lists characters of a text file that a font's cmap does not map; exit 1 if any."""
import sys

from fontTools.ttLib import TTFont


def main():
    if len(sys.argv) != 3:
        print("usage: check_coverage.py FONT CHARS", file=sys.stderr)
        return 2
    cmap = TTFont(sys.argv[1]).getBestCmap()
    text = open(sys.argv[2], encoding="utf-8").read()
    missing = sorted({c for c in text if c.isprintable() and ord(c) not in cmap and c != " "})
    if missing:
        shown = " ".join(f"U+{ord(c):04X}({c})" for c in missing[:40])
        print(f"{sys.argv[1]}: {len(missing)} characters missing: {shown}")
        return 1
    print(f"{sys.argv[1]}: covers all {len(set(text))} characters")
    return 0


if __name__ == "__main__":
    sys.exit(main())
