#!/usr/bin/env python3
"""Content linter: checks everything under resources/ that the game reads by name.

Prints one line per finding, "path: problem" (or "path: warning: ..."), sorted by path,
then a summary line. Exit status 1 when there is at least one problem (warnings alone
do not fail). Standard library only; see docs/content-lint.md for every check.

    tools/check_content.py                      lint the repository's resources/
    tools/check_content.py --resources DIR      lint another content folder
    tools/check_content.py --self-test          run the linter's own tests

Trigger ids, component types and collision categories come from the built game
(build/brellith --list-triggers, --list-components, --list-collision-categories); --binary or
BRELLITH_BINARY name another binary.
"""

import argparse
import contextlib
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

LANGS = ["japanese", "english", "korea", "zh_cn", "zh_tw"]
ENGLISH = "english"

# Resource path prefixes and the file extensions the loaders of that kind try.
PREFIX_KINDS = {
    "Prefab/": (".json",),
    "Textures/": (".png",),
    "Lace/": (".png",),
    "Sound/": (".ogg", ".wav"),
    "font/": (".otf", ".ttf"),
}
PICTURE = (".png",)
FONT = (".otf", ".ttf")
SOUND = (".ogg", ".wav")
MUSIC = (".ogg",)

EVENT_TYPES = {100: "Enemy", 200: "Story", 300: "Trigger", 400: "Sound", 500: "Boss"}
TRIGGER_EVENT = 300


# Triggers that move or start the current boss: the chapter must have created one before.
BOSS_TRIGGERS = {
    "akuma_appear", "akuma_jump", "butler_appear", "butler_start", "father_appear",
    "father_start", "walfboss_appear", "walfboss_start", "automata_appear", "automata_start",
    "majo_appear", "majo_start", "moon_appear", "moon_laugh", "moon_eye_open",
    "moon_eye_open_boy", "moon_start", "moon_destroy",
}
# Triggers that play a chapter's boss music field.
MUSIC_TRIGGERS = {
    "akuma_jump": "bgmBoss01", "butler_start": "bgmBoss01", "father_start": "bgmBoss01",
    "walfboss_start": "bgmBoss01", "automata_start": "bgmBoss01", "majo_start": "bgmBoss01",
    "moon_start": "bgmBoss01", "moon_stop": "bgmBoss02",
}
STORY_FADES = 2.0  # a story line fades in over 1 s and out over 1 s within its time
CHAPTER_ID = re.compile(r"^Chapter\d\d$")
PLACEHOLDER = re.compile(r"\{\d+\}")
MAX_TEMPLATE_DEPTH = 32
# Input-size limits: far above any real content, low enough that no file can stall the game
# (every collider pair is bookkept, every character laid out).
MAX_COMPONENTS = 256  # in one template, or one object tree of a scene
MAX_TEXT_CHARS = 500  # in one text entry


class Report:
    def __init__(self, res_dir):
        self.res_dir = res_dir
        self.label = os.path.basename(os.path.normpath(res_dir)) or "resources"
        self.items = []  # (path, order, text)
        self.notes = []
        self.problems = 0
        self.warnings = 0
        self.files_checked = 0

    def where(self, rel):
        return self.label + "/" + rel if rel else self.label

    def problem(self, rel, text):
        self.items.append((self.where(rel), len(self.items), text))
        self.problems += 1

    def warning(self, rel, text):
        self.items.append((self.where(rel), len(self.items), "warning: " + text))
        self.warnings += 1

    def problem_at(self, path, text):
        """A problem in a file outside the content folder (given as shown)."""
        self.items.append((path, len(self.items), text))
        self.problems += 1

    def note(self, text):
        self.notes.append(text)

    def lines(self):
        out = ["note: " + n for n in self.notes]
        for path, _, text in sorted(self.items, key=lambda i: (i[0], i[1])):
            out.append(f"{path}: {text}")
        extra = ", " + counted(self.warnings, "warning") if self.warnings else ""
        if self.problems:
            word = "problem" if self.problems == 1 else "problems"
            out.append(f"content: {self.problems} {word}{extra}")
        else:
            out.append(f"content: ok ({self.files_checked} files checked{extra})")
        return out


class Tree:
    """Every file under the content folder, and the JSON documents that parsed."""

    def __init__(self, res_dir):
        self.res_dir = res_dir
        self.files = set()
        self.lower = {}
        for dirpath, dirnames, filenames in os.walk(res_dir):
            dirnames.sort()
            rel_dir = os.path.relpath(dirpath, res_dir).replace(os.sep, "/")
            for name in sorted(filenames):
                rel = name if rel_dir == "." else rel_dir + "/" + name
                self.files.add(rel)
                self.lower.setdefault(rel.lower(), rel)
        self.json = {}  # rel path -> parsed document

    def sorted_files(self, prefix="", suffix=""):
        return sorted(f for f in self.files if f.startswith(prefix) and f.endswith(suffix))

    def resolve(self, path, exts):
        for ext in exts:
            if path + ext in self.files:
                return path + ext
        return None

    def case_twin(self, path, exts):
        for ext in exts:
            twin = self.lower.get((path + ext).lower())
            if twin:
                return twin
        return None

    def read_bytes(self, rel):
        with open(os.path.join(self.res_dir, rel), "rb") as f:
            return f.read()


def missing_text(tree, path, exts):
    """Why a resource path does not resolve, as a short phrase."""
    tried = " or ".join(path + e for e in exts)
    twin = tree.case_twin(path, exts)
    if twin:
        return f"no file {tried} (there is {twin}; paths are case-sensitive)"
    base, ext = os.path.splitext(path)
    if ext and tree.resolve(base, exts):
        return f"no file {tried} (write the path without its extension)"
    return f"no file {tried}"


# ----------------------------------------------------------------------------------- JSON


def check_json_files(tree, report):
    def no_duplicates(pairs):
        seen = {}
        for k, v in pairs:
            if k in seen:
                raise ValueError(f'key "{k}" twice in one object')
            seen[k] = v
        return seen

    def no_constant(name):
        raise ValueError(f"{name} is not JSON")

    for rel in tree.sorted_files(suffix=".json"):
        report.files_checked += 1
        data = tree.read_bytes(rel)
        if data.startswith(b"\xef\xbb\xbf"):
            report.problem(rel, "starts with a byte order mark; save it as plain UTF-8")
            data = data[3:]
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as e:
            report.problem(rel, f"not UTF-8 (byte {e.start})")
            continue
        try:
            tree.json[rel] = json.loads(
                text, object_pairs_hook=no_duplicates, parse_constant=no_constant
            )
        except json.JSONDecodeError as e:
            report.problem(rel, f"does not parse: {e.msg} at line {e.lineno} column {e.colno}")
        except ValueError as e:
            report.problem(rel, f"does not parse: {e}")


# ---------------------------------------------------------------- templates and layouts


def node_tree(tree, node, depth, stack):
    """(name, [children]) of a template node, with instanced templates expanded."""
    if not isinstance(node, dict) or depth > MAX_TEMPLATE_DEPTH:
        return ("", [])
    children = []
    name = node.get("name") if isinstance(node.get("name"), str) else None
    sub = node.get("template")
    if isinstance(sub, str) and sub not in stack:
        doc = tree.json.get(sub + ".json")
        if isinstance(doc, dict):
            sub_name, sub_children = node_tree(tree, doc, depth + 1, stack + [sub])
            name = name if name is not None else sub_name
            children.extend(sub_children)
    kids = node.get("children")
    if isinstance(kids, list):
        children.extend(node_tree(tree, k, depth + 1, stack) for k in kids)
    return (name if name is not None else "Object", children)


def component_count(node, depth=0):
    if not isinstance(node, dict) or depth > MAX_TEMPLATE_DEPTH:
        return 0
    comps = node.get("components")
    kids = node.get("children")
    own = len(comps) if isinstance(comps, list) else 0
    return own + sum(component_count(k, depth + 1) for k in kids) if isinstance(kids, list) else own


def check_component_count(report, rel, node, where):
    n = component_count(node)
    if n > MAX_COMPONENTS:
        report.problem(rel, f"{where}{n} components (at most {MAX_COMPONENTS})")


def tree_has(nodes, segments):
    if not segments:
        return True
    return any(n == segments[0] and tree_has(kids, segments[1:]) for n, kids in nodes)


class LayoutChecker:
    """Checks one template or scene layout file."""

    def __init__(self, tree, report, rel, components, categories=None):
        self.tree, self.report, self.rel, self.components = tree, report, rel, components
        self.categories = categories
        self.top = []  # (name, children) that object references may start from

    def check_template(self, doc):
        if not isinstance(doc, dict):
            self.report.problem(self.rel, "a template must be one JSON object")
            return
        self.top = node_tree(self.tree, doc, 0, [self.rel[:-5]])[1]
        check_component_count(self.report, self.rel, doc, "")
        self.check_node(doc, "", [self.rel[:-5]])

    def check_scene(self, doc):
        objects = doc.get("objects") if isinstance(doc, dict) else None
        if not isinstance(objects, list):
            self.report.problem(self.rel, 'a scene layout must be {"objects": [...]}')
            return
        self.top = [node_tree(self.tree, o, 0, []) for o in objects]
        for i, node in enumerate(objects):
            check_component_count(self.report, self.rel, node, f"objects[{i}]: ")
            self.check_node(node, f"objects[{i}]", [])

    def check_node(self, node, where, stack):
        if not isinstance(node, dict):
            self.report.problem(self.rel, f"{where or 'root'}: an object entry must be a JSON object")
            return
        label = where or "root"
        if isinstance(node.get("name"), str):
            label = f"{label} ({node['name']})"
        sub = node.get("template")
        if sub is not None:
            if not isinstance(sub, str):
                self.report.problem(self.rel, f'{label}: "template" must be a string')
            elif sub in stack:
                self.report.problem(self.rel, f'{label}: template "{sub}" includes itself')
            else:
                self.check_path(label, "template", sub, (".json",))
        comps = node.get("components", [])
        if not isinstance(comps, list):
            self.report.problem(self.rel, f'{label}: "components" must be a list')
            comps = []
        for c in comps:
            self.check_component(label, c)
        kids = node.get("children", [])
        if not isinstance(kids, list):
            self.report.problem(self.rel, f'{label}: "children" must be a list')
            kids = []
        for i, kid in enumerate(kids):
            self.check_node(kid, f"{where}/{i}" if where else str(i), stack)

    def check_component(self, label, comp):
        if not isinstance(comp, dict):
            self.report.problem(self.rel, f"{label}: a component must be a JSON object")
            return
        ctype = comp.get("type")
        if not isinstance(ctype, str) or not ctype:
            self.report.problem(self.rel, f'{label}: component without a "type"')
            ctype = "?"
        elif self.components is not None and ctype not in self.components:
            self.report.problem(self.rel, f'{label}: unknown component type "{ctype}"')
        if ctype == "Collider":
            self.check_collider(f"{label}.{ctype}", comp)
        for key, value in comp.items():
            if key != "type":
                self.check_field(f"{label}.{ctype}", key, value)

    def check_collider(self, where, comp):
        """A collider's "category" and "touches" name the game's collision categories."""
        if "category" in comp:
            self.check_category(where, "category", comp["category"])
        touches = comp.get("touches", [])
        if not isinstance(touches, list):
            self.report.problem(self.rel, f'{where}.touches: must be a list of category names')
            return
        for name in touches:
            self.check_category(where, "touches", name)

    def check_category(self, where, key, name):
        if not isinstance(name, str) or not name:
            self.report.problem(self.rel, f"{where}.{key}: a category is a name, not {json.dumps(name)}")
        elif self.categories is not None and name not in self.categories:
            self.report.problem(self.rel, f'{where}.{key}: unknown collision category "{name}" '
                                "(see brellith --list-collision-categories)")

    def check_field(self, where, key, value):
        if isinstance(value, list):
            for v in value:
                self.check_field(where, key, v)
        elif isinstance(value, dict):
            for k, v in value.items():
                self.check_field(f"{where}.{key}", k, v)
        elif isinstance(value, str) and value:
            self.check_string(where, key, value)

    def check_string(self, where, key, value):
        for prefix, exts in PREFIX_KINDS.items():
            if value.startswith(prefix):
                self.check_path(where, key, value, exts)
                return
        if key in ("sprite", "texture"):
            self.check_path(where, key, value, PICTURE)
        elif key == "font":
            self.check_path(where, key, value, FONT)
        elif key in ("clip", "sound"):
            self.check_path(where, key, "Sound/" + value, SOUND)
        elif key == "template":
            self.check_path(where, key, value, (".json",))
        elif "/" in value:
            self.check_reference(where, key, value)

    def check_path(self, where, key, path, exts):
        if not self.tree.resolve(path, exts):
            self.report.problem(self.rel, f"{where}.{key}: {missing_text(self.tree, path, exts)}")

    def check_reference(self, where, key, value):
        segments = value.split("/")
        starts = [kids for name, kids in self.top if name == segments[0]]
        if starts and not any(tree_has(kids, segments[1:]) for kids in starts):
            self.report.problem(self.rel, f'{where}.{key}: no object "{value}" in this layout')


def check_layouts(tree, report, components, categories=None):
    for rel in tree.sorted_files("Prefab/", ".json"):
        if rel in tree.json:
            LayoutChecker(tree, report, rel, components, categories).check_template(tree.json[rel])
    for rel in tree.sorted_files("Scenes/", ".json"):
        if rel in tree.json and "/" not in rel[len("Scenes/"):]:
            LayoutChecker(tree, report, rel, components, categories).check_scene(tree.json[rel])


# ------------------------------------------------------------------------ row layouts

# Row templates: the screens stack these, so a control cut off or lying on another repeats on
# every row.
ROW_TEMPLATES = "Prefab/UI/"


def ui_rect(node, parent=(0, 0)):
    """(left, bottom, right, top) of a point-anchored node in its parent's centred frame, or None
    (stretched, unsized or malformed: its box depends on more than the template)."""
    comps = node.get("components") if isinstance(node, dict) else None
    r = next((c for c in comps if isinstance(c, dict) and c.get("type") == "UiRect"), None) \
        if isinstance(comps, list) else None
    if r is None:
        return None
    try:
        (ax, ay), (bx, by) = r.get("anchorMin", [0.5, 0.5]), r.get("anchorMax", r.get("anchorMin", [0.5, 0.5]))
        (w, h), (px, py) = r["size"], r.get("pivot", [0.5, 0.5])
        x, y = node.get("position", [0, 0])[:2]
        if (ax, ay) != (bx, by) or w <= 0 or h <= 0:
            return None
        x, y = x + (ax - 0.5) * parent[0], y + (ay - 0.5) * parent[1]
        return (x - px * w, y - py * h, x + (1 - px) * w, y + (1 - py) * h)
    except (KeyError, TypeError, ValueError):
        return None


def crosses(a, b):
    """True when the rectangles share area and neither holds the other (layered pictures do)."""
    share = a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]
    return share and not (holds(a, b) or holds(b, a))


def holds(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def check_row_node(report, rel, node, path):
    kids = [k for k in node.get("children", []) if isinstance(k, dict) and k.get("active", True)] \
        if isinstance(node.get("children"), list) else []
    own = ui_rect(node)
    size = (0, 0) if own is None else (own[2] - own[0], own[3] - own[1])
    room = None if own is None else (-size[0] / 2, -size[1] / 2, size[0] / 2, size[1] / 2)
    placed = [(k.get("name", "?"), ui_rect(k, size)) for k in kids]
    for i, (name, r) in enumerate(placed):
        if r is None:
            continue
        if room is not None and not holds(room, r):
            report.problem(rel, f"{path}/{name}: runs out of {path}")
        for other, q in placed[i + 1:]:
            if q is not None and crosses(r, q):
                report.problem(rel, f"{path}: {name} and {other} lie on each other")
    for k in kids:
        check_row_node(report, rel, k, f"{path}/{k.get('name', '?')}")


def check_row_layouts(tree, report):
    for rel in tree.sorted_files(ROW_TEMPLATES, ".json"):
        doc = tree.json.get(rel)
        if isinstance(doc, dict):
            check_row_node(report, rel, doc, doc.get("name", "?"))


# ------------------------------------------------------------------------ button sounds

# Buttons whose screen plays their sound itself (the battle's controls, the settings' toggle,
# which clicks once the new state is stored). Every other Button, and every Dropdown (its
# options click with its sound), names a "clickSound".
SOUNDED_FROM_CODE = {
    "Scenes/MainScene.json": {
        "Canvas/BtnNext", "Canvas/BtnQuick", "Canvas/BtnMenu", "Canvas/BtnPause",
        "Canvas/PanelPause/Panel/BtnPauseBack", "Canvas/PanelPause/Panel/BtnStop",
        "Canvas/StopGamePanel/Panel/BtnStopOk", "Canvas/StopGamePanel/Panel/BtnStopCancel",
        "Canvas/LightPanel/Panel/ButtonOpen", "Canvas/LightPanel/Panel/BtnCancel"},
    "Scenes/ConfigScene.json": {"Canvas/Panel/More/BtnFlash"},
}


PRESSABLE = ("Button", "Dropdown")


def buttons(node, path, out):
    """(path, component) of every Button or Dropdown under node; path is its names joined by "/"."""
    if not isinstance(node, dict):
        return
    name = node.get("name") if isinstance(node.get("name"), str) else "?"
    here = f"{path}/{name}" if path else name
    for comp in node.get("components", []) if isinstance(node.get("components"), list) else []:
        if isinstance(comp, dict) and comp.get("type") in PRESSABLE:
            out.append((here, comp))
    for kid in node.get("children", []) if isinstance(node.get("children"), list) else []:
        buttons(kid, here, out)


def check_button_sounds(tree, report, from_code=None):
    """Every press answers: a Button names its click sound or is one its screen sounds itself."""
    from_code = SOUNDED_FROM_CODE if from_code is None else from_code
    files = [r for r in tree.sorted_files("Scenes/", ".json") if "/" not in r[len("Scenes/"):]]
    for rel in tree.sorted_files("Prefab/", ".json") + files:
        doc = tree.json.get(rel)
        roots = doc.get("objects") if rel.startswith("Scenes/") and isinstance(doc, dict) else [doc]
        found = []
        for node in roots if isinstance(roots, list) else []:
            buttons(node, "", found)
        listed = from_code.get(rel, set())
        for path, comp in found:
            sound = comp.get("clickSound")
            if path in listed:
                if sound:
                    report.problem(rel, f"{path}: its screen plays its sound; a clickSound would "
                                        "sound twice")
            elif not isinstance(sound, str) or not sound:
                report.problem(rel, f'{path}: a {comp["type"]} without a "clickSound" is silent '
                                    "when pressed (or list it in SOUNDED_FROM_CODE when its "
                                    "screen plays one)")
        for path in sorted(listed - {p for p, _ in found}):
            report.problem(rel, f"{path}: listed in SOUNDED_FROM_CODE but no such Button")


# ------------------------------------------------------------------------ text files


class LangFile:
    """One key-value text file, read the way the game reads it."""

    def __init__(self, rel, entries, problems, warnings):
        self.rel = rel
        self.entries = entries  # key -> (line number, text)
        self.problems = problems
        self.warnings = warnings

    @staticmethod
    def parse(rel, data):
        problems, warnings, entries = [], [], {}
        if data.startswith(b"\xef\xbb\xbf"):
            problems.append("starts with a byte order mark (it would become part of the first key)")
            data = data[3:]
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as e:
            return LangFile(rel, {}, [f"not UTF-8 (byte {e.start})"], [])
        lines = text.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        for n, line in enumerate(lines, 1):
            if line.endswith("\r"):
                line = line[:-1]
            fields = line.split("\t")
            if len(fields) < 2:
                if line.strip():
                    warnings.append(f"line {n} has no tab and is skipped")
                continue
            key = fields[0]
            if key in entries:
                first = entries[key][0]
                problems.append(f'key "{key}" again at line {n} (first at line {first})')
                continue
            entries[key] = (n, fields[1].replace("\\n", "\n"))
            if len(entries[key][1]) > MAX_TEXT_CHARS:
                problems.append(f'line {n}: "{key}" is {len(entries[key][1])} characters long '
                                f"(at most {MAX_TEXT_CHARS})")
        return LangFile(rel, entries, problems, warnings)


def lang_files(tree, report, folder):
    """The key-value files of one folder by language; reports unknown file names."""
    found = {}
    for rel in tree.sorted_files(folder + "/", ".txt"):
        rest = rel[len(folder) + 1:]
        if "/" in rest:
            continue
        name = rest[:-4]
        if name not in LANGS:
            report.problem(rel, f"not a language file name (one of {', '.join(LANGS)})")
            continue
        report.files_checked += 1
        lf = LangFile.parse(rel, tree.read_bytes(rel))
        for p in lf.problems:
            report.problem(rel, p)
        for w in lf.warnings:
            report.warning(rel, w)
        found[name] = lf
    return found


def key_list(keys):
    return ", ".join(keys)


def counted(n, word):
    return f"{n} {word}" if n == 1 else f"{n} {word}s"


def check_language_family(report, files, required=(), required_why=""):
    """Required keys in every language, the same keys in all, the same placeholders."""
    english = files.get(ENGLISH)
    reported = {}
    for lang, lf in files.items():
        missing = [k for k in required if k not in lf.entries]
        if missing:
            report.problem(lf.rel, f"missing {counted(len(missing), required_why + 'key')}: {key_list(missing)}")
        reported[lang] = set(missing)
    if english is None:
        return
    for lang in LANGS:
        lf = files.get(lang)
        if lf is None or lang == ENGLISH:
            continue
        absent = [k for k in english.entries if k not in lf.entries and k not in reported[lang]]
        if absent:
            report.problem(lf.rel, f"missing {counted(len(absent), 'key')} of {ENGLISH}.txt: {key_list(absent)}")
        extra = [k for k in lf.entries if k not in english.entries]
        if extra:
            report.problem(lf.rel, f"{counted(len(extra), 'key')} not in {ENGLISH}.txt: {key_list(extra)}")
        for key, (n, text) in lf.entries.items():
            if key not in english.entries:
                continue
            want = set(PLACEHOLDER.findall(english.entries[key][1]))
            have = set(PLACEHOLDER.findall(text))
            if want - have:
                report.problem(
                    lf.rel, f'line {n}: "{key}" lacks {", ".join(sorted(want - have))} of its English text'
                )
            if have - want:
                report.problem(
                    lf.rel, f'line {n}: "{key}" has {", ".join(sorted(have - want))}, which its English text lacks'
                )


def parse_lang_keys(header_path):
    with open(header_path, encoding="utf-8") as f:
        text = f.read()
    start = text.find("#define BRELLITH_LANG_KEYS")
    if start < 0:
        return None
    return re.findall(r"\bX\((\w+)\)", text[start:])


def check_common_texts(tree, report, chapter_list, list_keys, header_path, header_label):
    files = lang_files(tree, report, "Lang/Common")
    if ENGLISH not in files:
        report.problem(f"Lang/Common/{ENGLISH}.txt", "missing (English is required)")
    keys = parse_lang_keys(header_path) if os.path.exists(header_path) else None
    if keys is None:
        report.problem_at(header_label, "no BRELLITH_LANG_KEYS list found; common keys not checked")
        keys = []
    for entry in chapter_list:
        for field in ("no", "title"):
            k = entry.get(field)
            if isinstance(k, str) and k and k not in keys:
                keys.append(k)
    keys.extend(k for k in list_keys if k not in keys)
    check_language_family(report, files, keys, "common ")


def check_other_texts(tree, report, book_keys):
    books = lang_files(tree, report, "Lang/Book")
    if book_keys and ENGLISH not in books:
        report.problem(f"Lang/Book/{ENGLISH}.txt", "missing (English is required)")
    check_language_family(report, books, book_keys, "bestiary ")
    for rel in tree.sorted_files("Lang/Shop/", ".txt"):
        name = rel[len("Lang/Shop/"):-4]
        if name not in LANGS:
            report.problem(rel, f"not a language file name (one of {', '.join(LANGS)})")
            continue
        report.files_checked += 1
        try:
            tree.read_bytes(rel).decode("utf-8")
        except UnicodeDecodeError as e:
            report.problem(rel, f"not UTF-8 (byte {e.start})")


# ---------------------------------------------------------------------- collections


def list_entries(tree, report, rel, field):
    """The entries of a collection list file, or [] (with a problem) when malformed."""
    doc = tree.json.get(rel)
    if doc is None:
        return []
    entries = doc.get(field) if isinstance(doc, dict) else None
    if not isinstance(entries, list):
        report.problem(rel, f"{field} must be a list")
        return []
    out = []
    for i, entry in enumerate(entries):
        if isinstance(entry, dict):
            out.append((f"{field}[{i}]", entry))
        else:
            report.problem(rel, f"{field}[{i}]: an entry must be a JSON object")
    return out


def text_field(entry, field):
    value = entry.get(field)
    return value if isinstance(value, str) and value else None


# Music that is not the game's own story: the developers' demo chapter.
NOT_IN_MUSIC_ROOM = {"bgm_demo"}


class ListChecker:
    """The bestiary, music, credits, library and trophy lists; collects the text keys they name."""

    def __init__(self, tree, report, chapter_ids):
        self.tree, self.report, self.chapter_ids = tree, report, chapter_ids
        self.common_keys, self.book_keys = [], []

    def need_key(self, keys, rel, at, entry, field):
        key = text_field(entry, field)
        if key is None:
            self.report.problem(rel, f"{at}: {field} is empty")
        elif key not in keys:
            keys.append(key)

    def need_picture(self, rel, at, field, path):
        if not self.tree.resolve(path, PICTURE):
            self.report.problem(rel, f"{at}.{field}: {missing_text(self.tree, path, PICTURE)}")

    def need_chapter(self, rel, at, entry):
        cid = text_field(entry, "chapterId")
        if cid is None or cid in self.chapter_ids:
            return
        # Collections list every creature and track of the story, ahead of the chapters
        # that bring them: such an entry simply stays hidden until its chapter is listed.
        if re.fullmatch(r"Chapter\d\d", cid):
            self.report.warning(rel, f'{at}: chapterId "{cid}" is not in the chapter list yet; '
                                "the entry stays hidden")
        else:
            self.report.problem(rel, f'{at}: chapterId "{cid}" is not in the chapter list')

    def check(self):
        self.check_books()
        self.check_sounds()
        self.check_roll()
        self.check_menu_lists()
        self.check_language_lists("Library", "list")
        self.check_language_lists("Trophy", "trophyList")

    def check_books(self):
        rel = "Book/bookList.json"
        for at, entry in list_entries(self.tree, self.report, rel, "bookList"):
            self.need_key(self.book_keys, rel, at, entry, "name")
            self.need_key(self.book_keys, rel, at, entry, "detail")
            thumb = text_field(entry, "thumbnail")
            if thumb is None:
                self.report.problem(rel, f"{at}: thumbnail is empty")
            else:
                self.need_picture(rel, at, "thumbnail", "EnemyImg/" + thumb)
                self.need_picture(rel, at, "thumbnail", "EnemyImg/" + thumb + "_shadow")
            self.need_chapter(rel, at, entry)

    def check_sounds(self):
        rel = "Sound/soundList.json"
        for at, entry in list_entries(self.tree, self.report, rel, "soundList"):
            name = text_field(entry, "file")
            if name is None:
                self.report.problem(rel, f"{at}: file is empty")
            elif not self.tree.resolve("Sound/" + name, SOUND):
                self.report.problem(rel, f"{at}.file: {missing_text(self.tree, 'Sound/' + name, SOUND)}")
            self.need_key(self.common_keys, rel, at, entry, "title")
            self.need_key(self.common_keys, rel, at, entry, "original")
            self.need_chapter(rel, at, entry)
        self.check_music_rows(rel)

    def check_music_rows(self, rel):
        """Every piece of music the game ships is in the music room, but the developers' own."""
        doc = self.tree.json.get(rel)
        if not isinstance(doc, dict) or not isinstance(doc.get("soundList"), list):
            return
        listed = {e.get("file") for e in doc["soundList"] if isinstance(e, dict)}
        for path in self.tree.sorted_files("Sound/bgm_"):
            name = os.path.splitext(path[len("Sound/"):])[0]
            if os.path.splitext(path)[1] in SOUND and name not in listed | NOT_IN_MUSIC_ROOM:
                self.report.problem(rel, f"no row for {path}")

    def check_roll(self):
        rel = "Roll/rollList.json"
        for at, entry in list_entries(self.tree, self.report, rel, "rollList"):
            for field in ("text", "name"):
                key = text_field(entry, field)
                if key is not None and key not in self.common_keys:
                    self.common_keys.append(key)
            thumb = text_field(entry, "thumbnail")
            if thumb is not None:
                self.need_picture(rel, at, "thumbnail", "Roll/Img/" + thumb)
                self.need_picture(rel, at, "thumbnail", "Roll/Img/" + thumb + "_color")

    def check_menu_lists(self):
        """The shop's umbrellas and the about screen's credit rows name common keys."""
        rel = "Shop/shopItemList.json"
        for at, entry in list_entries(self.tree, self.report, rel, "shopItemList"):
            self.need_key(self.common_keys, rel, at, entry, "name")
            if text_field(entry, "detail") is not None:
                self.need_key(self.common_keys, rel, at, entry, "detail")
            pic = text_field(entry, "picture")
            if pic is None:
                self.report.problem(rel, f"{at}: picture is empty")
            else:
                self.need_picture(rel, at, "picture", "Item/" + pic)
        rel = "About/creditList.json"
        for at, entry in list_entries(self.tree, self.report, rel, "creditList"):
            self.need_key(self.common_keys, rel, at, entry, "title")

    def check_language_lists(self, folder, field):
        """One file per language, each a list of entries with their texts in it."""
        sizes = {}
        for rel in self.tree.sorted_files(folder + "/", ".json"):
            name = rel[len(folder) + 1:-5]
            if "/" in name:
                continue
            if name not in LANGS:
                self.report.problem(rel, f"not a language file name (one of {', '.join(LANGS)})")
                continue
            entries = list_entries(self.tree, self.report, rel, field)
            sizes[name] = len(entries)
            for at, entry in entries:
                img = text_field(entry, "img")
                if img is not None:
                    self.need_picture(rel, at, "img", "Textures/Library/" + img)
        if not sizes:
            return
        for lang in LANGS:
            common = f"Lang/Common/{lang}.txt"
            if lang not in sizes and common in self.tree.files:
                self.report.problem(f"{folder}/{lang}.json", f"missing, though {common} exists")
        english = sizes.get(ENGLISH)
        for lang, n in sorted(sizes.items()):
            if english is not None and n != english:
                self.report.warning(f"{folder}/{lang}.json", f"{n} entries, {ENGLISH}.json has {english}")


# ------------------------------------------------------------------------- chapters


def read_names(path):
    """Names one a line; blank lines and lines starting with # are skipped."""
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def as_int(value):
    if isinstance(value, bool):
        return None
    if isinstance(value, int):
        return value
    if isinstance(value, float) and value.is_integer():
        return int(value)
    return None


class ChapterChecker:
    def __init__(self, tree, report, triggers, chapter_id, enemies=None):
        self.tree, self.report, self.triggers = tree, report, triggers
        self.enemies = enemies  # id -> (template path, component type); None: not known
        self.chapter_id = chapter_id
        self.rel = f"Chapter/{chapter_id}.json"
        self.story_keys = []  # (event index, key)

    def problem(self, text):
        self.report.problem(self.rel, text)

    def check(self, doc):
        if not isinstance(doc, dict):
            self.problem("a chapter file must be one JSON object")
            return
        cid = doc.get("chapterId")
        if cid is not None and cid != self.chapter_id:
            self.problem(f'chapterId "{cid}" differs from the file name')
        stage = doc.get("stageGround", "")
        if not isinstance(stage, str) or not stage:
            self.problem("stageGround is empty: the battle would have no stage")
        elif not self.tree.resolve("Prefab/Stage/" + stage, (".json",)):
            self.problem(f"stageGround: {missing_text(self.tree, 'Prefab/Stage/' + stage, ('.json',))}")
        for field in ("bgmStage01", "bgmBoss01", "bgmBoss02"):
            name = doc.get(field, "")
            if isinstance(name, str) and name and not self.tree.resolve("Sound/" + name, MUSIC):
                self.problem(f"{field}: {missing_text(self.tree, 'Sound/' + name, MUSIC)}")
        events = doc.get("eventInfoList", [])
        if not isinstance(events, list):
            self.problem("eventInfoList must be a list")
            return
        if not events:
            self.report.warning(self.rel, "eventInfoList is empty: the chapter clears at once")
        self.check_events(doc, events)

    def check_events(self, doc, events):
        save_ids = {}
        boss_normal = boss_hard = False
        music_needed = {}
        bosses = []  # (event index, "hard" or "both")
        boss_uses = []  # (event index, where, what)
        for i, ev in enumerate(events):
            at = f"event {i}"
            if not isinstance(ev, dict):
                self.problem(f"{at}: an event must be a JSON object")
                continue
            etype = as_int(ev.get("type", TRIGGER_EVENT))
            if etype not in EVENT_TYPES:
                self.problem(f"{at}: type {ev.get('type')!r} is none of 100, 200, 300, 400, 500")
                continue
            at = f"event {i} ({EVENT_TYPES[etype]})"
            wait = ev.get("nextEventTime", 0)
            if not isinstance(wait, (int, float)) or isinstance(wait, bool) or wait < 0:
                self.problem(f"{at}: nextEventTime must be a number of seconds, at least 0")
                wait = 0
            save_id = ev.get("saveId", "")
            if isinstance(save_id, str) and save_id:
                if save_id in save_ids:
                    self.problem(f'{at}: saveId "{save_id}" again (first at event {save_ids[save_id]})')
                else:
                    save_ids[save_id] = i
            if etype == 100:
                created = self.check_enemy(at, ev.get("eventEnemy"))
                if created:
                    bosses.append((i, created))
                if created == "both":
                    boss_normal = boss_hard = True
                elif created == "hard":
                    boss_hard = True
            elif etype == 200:
                self.check_story(i, at, ev.get("eventStory"), wait)
            elif etype == 300:
                tid = self.check_trigger(at, ev.get("eventTrigger"))
                if tid in BOSS_TRIGGERS:
                    what = f'trigger "{tid}" acts on the boss'
                    self.check_boss_exists(at, what, boss_normal, boss_hard)
                    boss_uses.append((i, at, what))
                if tid in MUSIC_TRIGGERS:
                    music_needed.setdefault(MUSIC_TRIGGERS[tid], (at, tid))
            elif etype == 400:
                self.report.warning(self.rel, f"{at}: Sound events do nothing in the game")
            elif etype == 500:
                self.check_gate(at, ev.get("eventBoss"), boss_normal, boss_hard)
                boss_uses.append((i, at, "boss gate"))
        self.check_continues(save_ids, bosses, boss_uses)
        self.check_last_event(events)
        for field, (at, tid) in sorted(music_needed.items()):
            name = doc.get(field, "")
            if not isinstance(name, str) or not name:
                self.report.warning(self.rel, f'{at}: trigger "{tid}" plays {field}, which is empty')

    def check_continues(self, save_ids, bosses, boss_uses):
        """A continue skips every event before its checkpoint: each boss gate and boss trigger
        after it needs its boss created again between the checkpoint and itself."""
        for save_id, start in sorted(save_ids.items(), key=lambda kv: kv[1]):
            for mode in ("normal", "hard"):
                made = [i for i, modes in bosses if mode == "hard" or modes == "both"]
                # Uses with no boss at all before them are reported on their own already.
                late = [(i, at, what) for i, at, what in boss_uses
                        if i > start and any(b < i for b in made)
                        and not any(start <= b < i for b in made)]
                if late:
                    _, at, what = late[0]
                    self.problem(f'{at}: {what}, but a continue from checkpoint "{save_id}" '
                                 f"(event {start}) in {mode} mode skips the event that creates the boss")
                    break

    def check_last_event(self, events):
        """The last event is handled again after the clear: a player would see it twice."""
        if not events or not isinstance(events[-1], dict):
            return
        etype = as_int(events[-1].get("type", TRIGGER_EVENT))
        if etype in (100, 200):
            kind = "creates an enemy" if etype == 100 else "shows a line"
            self.report.warning(self.rel, f"event {len(events) - 1} ({EVENT_TYPES[etype]}): the last event "
                                f"{kind}; it is handled again after the clear, so a player would see it twice")

    def check_enemy(self, at, payload):
        """Returns which modes create a boss here: None, "hard" or "both"."""
        if not isinstance(payload, dict):
            self.problem(f"{at}: no eventEnemy record")
            return None
        eid = as_int(payload.get("enemyId", 0))
        if eid == 0:
            self.problem(f"{at}: enemyId is None (0); name the enemy to create")
        elif self.enemies is None:
            pass
        elif eid not in self.enemies:
            self.problem(f"{at}: enemyId {payload.get('enemyId')!r} is not a known enemy")
        else:
            template = self.enemies[eid][0]
            if not self.tree.resolve(template, (".json",)):
                self.problem(f"{at}: enemy {eid} ({self.enemies[eid][1]}) needs {template}.json")
        if payload.get("boss") is not True:
            return None
        return "hard" if payload.get("hard") is True else "both"

    def check_story(self, index, at, payload, wait):
        if not isinstance(payload, dict):
            self.problem(f"{at}: no eventStory record")
            return
        key = payload.get("text")
        if not isinstance(key, str) or not key:
            self.problem(f"{at}: story event without a text key")
        else:
            self.story_keys.append((index, key))
        if as_int(payload.get("mode", 0)) not in (0, 1, 2):
            self.problem(f"{at}: mode {payload.get('mode')!r} is none of 0, 1, 2")
        if wait < STORY_FADES:
            self.report.warning(self.rel, f"{at}: nextEventTime {wait} is shorter than the line's 2 s of fades")

    def check_trigger(self, at, payload):
        if not isinstance(payload, dict):
            self.problem(f"{at}: no eventTrigger record")
            return None
        tid = payload.get("triggerId", "")
        if not isinstance(tid, str) or (self.triggers is not None and tid not in self.triggers):
            self.problem(f"{at}: unknown trigger id {tid!r} (see brellith --list-triggers)")
            return None
        return tid

    def check_boss_exists(self, at, what, boss_normal, boss_hard):
        if not boss_hard:
            self.problem(f"{at}: {what}, but no enemy event with boss: true comes before it")
        elif not boss_normal:
            self.problem(f"{at}: {what}, but in normal mode no boss exists yet (only hard-mode bosses before it)")

    def check_gate(self, at, payload, boss_normal, boss_hard):
        self.check_boss_exists(at, "boss gate", boss_normal, boss_hard)
        per = as_int(payload.get("damagePer", 0)) if isinstance(payload, dict) else 0
        if per is None or per <= 0:
            self.problem(f"{at}: damagePer must be above 0, or the gate never opens")
        elif per > 100:
            self.report.warning(self.rel, f"{at}: damagePer {per} is above 100: the gate opens at once")

    def check_story_texts(self, story_files):
        if ENGLISH not in story_files:
            self.report.problem(
                f"Lang/Chapter/{self.chapter_id}/{ENGLISH}.txt", "missing (English is required)"
            )
        keys = []
        for _, key in self.story_keys:
            if key not in keys:
                keys.append(key)
        check_language_family(self.report, story_files, keys, "story ")


def check_chapters(tree, report, triggers, enemies=None):
    """Returns the chapter list's entries (for the common text keys)."""
    list_rel = "Chapter/chapterList.json"
    if list_rel not in tree.files:
        report.problem(list_rel, "missing")
        return []
    doc = tree.json.get(list_rel)
    entries = doc.get("chapterInfoList") if isinstance(doc, dict) else None
    if not isinstance(entries, list):
        if doc is not None:
            report.problem(list_rel, "chapterInfoList must be a list")
        return []
    listed = []
    for i, entry in enumerate(entries):
        at = f"chapterInfoList[{i}]"
        if not isinstance(entry, dict):
            report.problem(list_rel, f"{at}: an entry must be a JSON object")
            continue
        cid = entry.get("chapterId")
        if not isinstance(cid, str) or not CHAPTER_ID.match(cid):
            report.problem(list_rel, f'{at}: chapterId {cid!r} is not "Chapter" and two digits')
            continue
        if cid in listed:
            report.problem(list_rel, f"{at}: {cid} is listed twice")
            continue
        listed.append(cid)
        for field in ("no", "title"):
            if not isinstance(entry.get(field), str) or not entry.get(field):
                report.problem(list_rel, f"{at}: {field} is empty")
        thumb = entry.get("thumbnail")
        if isinstance(thumb, str) and thumb:
            for pic in (thumb, thumb + "_white", "Hard/" + thumb + "_hard", "Hard/" + thumb + "_hard_white"):
                if not tree.resolve("ChapterImg/" + pic, PICTURE):
                    report.problem(list_rel, f"{at}.thumbnail: no file ChapterImg/{pic}.png")
        else:
            report.problem(list_rel, f"{at}: thumbnail is empty")
        rel = f"Chapter/{cid}.json"
        if rel not in tree.files:
            report.problem(list_rel, f"{at}: no chapter file {rel}")
            continue
        checker = ChapterChecker(tree, report, triggers, cid, enemies)
        if rel in tree.json:
            checker.check(tree.json[rel])
        story_files = lang_files(tree, report, f"Lang/Chapter/{cid}")
        checker.check_story_texts(story_files)
    for rel in tree.sorted_files("Chapter/", ".json"):
        cid = rel[len("Chapter/"):-5]
        if rel != list_rel and cid not in listed:
            report.warning(rel, "not in the chapter list; the game never plays it")
    for rel in sorted({f.rsplit("/", 1)[0] for f in tree.files if f.startswith("Lang/Chapter/")}):
        cid = rel[len("Lang/Chapter/"):]
        if "/" not in cid and cid not in listed:
            report.warning(rel, f"story texts of {cid}, which is not in the chapter list")
    return [e for e in entries if isinstance(e, dict)]


# ---------------------------------------------------------------------------- main


def shown(path):
    """A path as printed: relative to the repository when inside it."""
    rel = os.path.relpath(os.path.abspath(path), ROOT)
    return path if rel.startswith("..") else rel


def ask_binary(binary, flag):
    """The names the game binary prints for flag, or None with the reason."""
    if not os.path.isfile(binary) or not os.access(binary, os.X_OK):
        return None, "not built"
    try:
        out = subprocess.run([binary, flag], capture_output=True, text=True, timeout=10)
    except (OSError, subprocess.TimeoutExpired) as e:
        return None, f"{flag} failed ({e})"
    names = {line.strip() for line in out.stdout.splitlines() if line.strip()}
    if out.returncode != 0 or not names:
        return None, f"{flag} gave no list"
    return names, None


def list_components(binary):
    """Registered component type names, or None (with the reason) when unavailable."""
    names, why = ask_binary(binary, "--list-components")
    if names is None:
        return None, f"{shown(binary)} {why}: component types not checked"
    return names, None


def list_triggers(binary):
    """The trigger ids the game knows, or None (with the reason) when unavailable."""
    names, why = ask_binary(binary, "--list-triggers")
    if names is None:
        return None, f"{why}: trigger ids not known (build the game, or give --binary or --triggers)"
    return names, None


def list_categories(binary):
    """The game's collision category names, or None (with the reason) when unavailable."""
    names, why = ask_binary(binary, "--list-collision-categories")
    if names is None:
        return None, f"{shown(binary)} {why}: collision categories not checked"
    return names, None


def read_enemies(lines):
    """The enemy table from "id<TAB>template<TAB>component" lines: id -> (template, component)."""
    table = {}
    for line in lines:
        parts = line.rstrip("\r\n").split("\t")
        if len(parts) == 3 and parts[0].lstrip("-").isdigit():
            table[int(parts[0])] = (parts[1], parts[2])
    return table


def list_enemies(binary):
    """The game's enemy table, or None (with the reason) when unavailable."""
    if not os.path.isfile(binary) or not os.access(binary, os.X_OK):
        return None, f"{shown(binary)} not built: enemy ids not checked"
    try:
        out = subprocess.run(
            [binary, "--list-enemies"], capture_output=True, text=True, timeout=10
        )
    except (OSError, subprocess.TimeoutExpired) as e:
        return None, f"{shown(binary)} --list-enemies failed ({e}): enemy ids not checked"
    table = read_enemies(out.stdout.splitlines())
    if out.returncode != 0 or not table:
        return None, f"{shown(binary)} --list-enemies gave no table: enemy ids not checked"
    return table, None


def lint(res_dir, components, triggers, header_path, enemies=None, categories=None):
    """triggers, categories: the known names, or None to leave them unjudged."""
    report = Report(res_dir)
    if not os.path.isdir(res_dir):
        report.problem("", "no such folder")
        return report
    tree = Tree(res_dir)
    check_json_files(tree, report)
    check_layouts(tree, report, components, categories)
    check_button_sounds(tree, report)
    check_row_layouts(tree, report)
    chapter_list = check_chapters(tree, report, triggers, enemies)
    lists = ListChecker(tree, report, {e.get("chapterId") for e in chapter_list})
    lists.check()
    check_common_texts(tree, report, chapter_list, lists.common_keys, header_path, shown(header_path))
    check_other_texts(tree, report, lists.book_keys)
    return report


def read_triggers(args):
    """The known trigger ids, or None and (where, why) when they cannot be had."""
    if not args.triggers:
        triggers, why = list_triggers(args.binary)
        return triggers, None if why is None else (shown(args.binary), why)
    try:
        return read_names(args.triggers), None
    except OSError:
        return None, (shown(args.triggers), "missing: trigger ids not known")


def main(argv=None):
    ap = argparse.ArgumentParser(description="Checks the game's content under resources/.")
    ap.add_argument("--resources", default=os.path.join(ROOT, "resources"))
    ap.add_argument("--binary", default=os.environ.get("BRELLITH_BINARY") or os.path.join(ROOT, "build", "brellith"),
                    help="game binary asked for --list-components, --list-triggers and --list-enemies "
                         "(default $BRELLITH_BINARY, else build/brellith)")
    ap.add_argument("--components", help="file of component type names, one a line (instead of --binary)")
    ap.add_argument("--triggers", help="file of trigger ids, one a line (instead of --binary)")
    ap.add_argument("--categories", help="file of collision category names, one a line (instead of --binary)")
    ap.add_argument("--enemies", help='file of "id<TAB>template<TAB>component" lines (instead of --binary)')
    ap.add_argument("--lang-keys", default=os.path.join(ROOT, "src", "data", "LangKeyList.h"))
    ap.add_argument("--self-test", action="store_true", help="run the linter's own tests")
    args = ap.parse_args(argv)
    if args.self_test:
        return self_test()
    note = None
    if args.components:
        components = read_names(args.components)
    else:
        components, note = list_components(args.binary)
    enemy_note = None
    if args.enemies:
        with open(args.enemies, encoding="utf-8") as f:
            enemies = read_enemies(f)
    else:
        enemies, enemy_note = list_enemies(args.binary)
    category_note = None
    if args.categories:
        categories = read_names(args.categories)
    else:
        categories, category_note = list_categories(args.binary)
    triggers, trouble = read_triggers(args)
    report = lint(args.resources, components, triggers, args.lang_keys, enemies, categories)
    for text in (note, enemy_note, category_note):
        if text:
            report.note(text)
    if trouble:
        report.problem_at(*trouble)
    for line in report.lines():
        print(line)
    return 1 if report.problems else 0


# ------------------------------------------------------------------------ self-test


def write(root, rel, content):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(content, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as f:
        f.write(content if isinstance(content, (str, bytes)) else json.dumps(content, indent=1))


def clean_tree(root):
    """A small content folder with no problem, for the self-test to break piece by piece."""
    for pic in ("Textures/Stage/stage01", "Textures/Enemy/bat", "ChapterImg/chapter01",
                "ChapterImg/chapter01_white", "ChapterImg/Hard/chapter01_hard",
                "ChapterImg/Hard/chapter01_hard_white"):
        write(root, pic + ".png", b"\x89PNG")
    write(root, "Sound/bgm_stage01.ogg", b"OggS")
    write(root, "Sound/bgm_boss01.ogg", b"OggS")
    write(root, "font/Face.otf", b"OTTO")
    write(root, "Prefab/Stage/Stage01.json", {
        "name": "Stage01",
        "components": [{"type": "SpriteRenderer", "sprite": "Textures/Stage/stage01"}]})
    write(root, "Prefab/Enemy/EnemyBat.json", {
        "name": "EnemyBat",
        "components": [{"type": "SpriteRenderer", "sprite": "Textures/Enemy/bat"},
                       {"type": "Mover", "target": "Body/Eye", "label": "a/b"}],
        "children": [{"name": "Body", "children": [{"name": "Eye"}]}]})
    write(root, "Prefab/Enemy/EnemyAkuma.json", {"template": "Prefab/Enemy/EnemyBat", "name": "EnemyAkuma"})
    write(root, "Scenes/Main.json", {"objects": [
        {"name": "Canvas", "children": [{"name": "BtnQuick"}]},
        {"name": "Boss", "template": "Prefab/Enemy/EnemyAkuma"},
        {"name": "Label", "components": [{"type": "Text", "font": "font/Face",
                                          "target": "Canvas/BtnQuick", "eye": "Boss/Body/Eye"}]}]})
    write(root, "Chapter/chapterList.json", {"chapterInfoList": [
        {"chapterId": "Chapter01", "no": "CH01_NO", "title": "CH01_TITLE", "thumbnail": "chapter01"}]})
    write(root, "Chapter/Chapter01.json", {
        "chapterId": "Chapter01", "stageGround": "Stage01", "bgmStage01": "bgm_stage01",
        "bgmBoss01": "bgm_boss01", "bgmBoss02": "",
        "eventInfoList": [
            {"type": 200, "nextEventTime": 5, "eventStory": {"text": "c01_001"}},
            {"type": 300, "nextEventTime": 1, "saveId": "start", "eventTrigger": {"triggerId": "battle_start"}},
            {"type": 100, "eventEnemy": {"enemyId": 2, "x": -9}},
            {"type": 100, "saveId": "boss", "eventEnemy": {"enemyId": 1, "boss": True, "move": False}},
            {"type": 300, "eventTrigger": {"triggerId": "akuma_jump"}},
            {"type": 500, "eventBoss": {"damagePer": 50}}]})
    write(root, "Lang/Chapter/Chapter01/english.txt", "c01_001\tThe night road.\n")
    write(root, "Lang/Chapter/Chapter01/japanese.txt", "c01_001\t夜の道。\r\n")
    common = "HELLO\tHello\\nthere\nGIFT\tYou got {0} orbs of {1}\nCH01_NO\tChapter 1\nCH01_TITLE\tThe road\n"
    write(root, "Lang/Common/english.txt", common)
    write(root, "Lang/Common/japanese.txt",
          "HELLO\tこんにちは\nGIFT\t{1}個中{0}個\nCH01_NO\t第1章\nCH01_TITLE\t夜の道\n\n")
    write(root, "header/LangKeyList.h", "#define BRELLITH_LANG_KEYS(X) \\\n    X(HELLO) \\\n    X(GIFT)\n")
    write(root, "triggers.txt", "# ids\nbattle_start\nakuma_jump\n")
    write(root, "components.txt", "SpriteRenderer\nMover\nText\n")
    write(root, "enemies.txt", "1\tPrefab/Enemy/EnemyAkuma\tEnemyAkuma\n2\tPrefab/Enemy/EnemyBat\tEnemyBat\n"
          "4003\tPrefab/Enemy/EnemySnake\tEnemySnake\n")


class SelfTest(unittest.TestCase):
    """Each case breaks one thing in a clean tree and expects the line that names it."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.res = os.path.join(self.root, "resources")
        clean_tree(self.res)
        for name in ("header", "triggers.txt", "components.txt", "enemies.txt"):
            os.replace(os.path.join(self.res, name), os.path.join(self.root, name))

    def tearDown(self):
        self.tmp.cleanup()

    def run_lint(self):
        with open(os.path.join(self.root, "components.txt"), encoding="utf-8") as f:
            components = {line.strip() for line in f if line.strip()}
        with open(os.path.join(self.root, "enemies.txt"), encoding="utf-8") as f:
            enemies = read_enemies(f)
        report = lint(self.res, components, read_names(os.path.join(self.root, "triggers.txt")),
                      os.path.join(self.root, "header", "LangKeyList.h"), enemies)
        return report, report.lines()

    def edit_json(self, rel, change):
        path = os.path.join(self.res, rel)
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        change(doc)
        write(self.res, rel, doc)

    def expect(self, line, problems=1):
        report, lines = self.run_lint()
        self.assertIn(line, lines, "\n".join(lines))
        self.assertEqual(report.problems, problems, "\n".join(lines))
        return report

    def test_clean_tree_passes(self):
        report, lines = self.run_lint()
        self.assertEqual(report.problems, 0, "\n".join(lines))
        self.assertEqual(report.warnings, 0, "\n".join(lines))
        self.assertEqual(lines[-1], f"content: ok ({report.files_checked} files checked)")
        with contextlib.redirect_stdout(io.StringIO()):
            code = main(["--resources", self.res,
                         "--components", os.path.join(self.root, "components.txt"),
                         "--triggers", os.path.join(self.root, "triggers.txt"),
                         "--lang-keys", os.path.join(self.root, "header", "LangKeyList.h")])
        self.assertEqual(code, 0)

    def test_json_that_does_not_parse(self):
        cases = [
            ('{"name": "x",}', "does not parse: Expecting property name enclosed in double quotes at line 1 column 14"),
            ('{"a": 1, "a": 2}', 'does not parse: key "a" twice in one object'),
            ('{"a": NaN}', "does not parse: NaN is not JSON"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                write(self.res, "Prefab/Bad.json", text)
                self.expect(f"resources/Prefab/Bad.json: {message}")

    def test_component_types_and_paths(self):
        def change(doc):
            doc["components"][0]["sprite"] = "Textures/Enemy/Bat"
            doc["components"][1]["type"] = "Mover2"
            doc["components"].append({"type": "Mover", "face": "Textures/Enemy/bat.png",
                                      "clip": "se_missing", "font": "font/None", "skin": "Lace/none"})
        self.edit_json("Prefab/Enemy/EnemyBat.json", change)
        report, lines = self.run_lint()
        where = "resources/Prefab/Enemy/EnemyBat.json: root (EnemyBat)"
        for want in [
            f"{where}.SpriteRenderer.sprite: no file Textures/Enemy/Bat.png (there is Textures/Enemy/bat.png; paths are case-sensitive)",
            f'{where}: unknown component type "Mover2"',
            f"{where}.Mover.face: no file Textures/Enemy/bat.png.png (write the path without its extension)",
            f"{where}.Mover.clip: no file Sound/se_missing.ogg or Sound/se_missing.wav",
            f"{where}.Mover.font: no file font/None.otf or font/None.ttf",
            f"{where}.Mover.skin: no file Lace/none.png",
        ]:
            self.assertIn(want, lines, "\n".join(lines))
        self.assertEqual(report.problems, 6, "\n".join(lines))

    def test_template_references(self):
        self.edit_json("Scenes/Main.json", lambda d: d["objects"].append({"name": "X", "template": "Prefab/Nope"}))
        self.expect("resources/Scenes/Main.json: objects[3] (X).template: no file Prefab/Nope.json")

    def test_object_references(self):
        def change(doc):
            fields = doc["objects"][2]["components"][0]
            fields["target"] = "Canvas/BtnSlow"
            fields["eye"] = "Boss/Body/Ear"
            fields["note"] = "Elsewhere/Thing"  # no such top-level object: not judged
        self.edit_json("Scenes/Main.json", change)
        report, lines = self.run_lint()
        where = "resources/Scenes/Main.json: objects[2] (Label).Text"
        self.assertIn(f'{where}.target: no object "Canvas/BtnSlow" in this layout', lines)
        self.assertIn(f'{where}.eye: no object "Boss/Body/Ear" in this layout', lines)
        self.assertEqual(report.problems, 2, "\n".join(lines))

    def test_chapter_list(self):
        def change(doc):
            doc["chapterInfoList"].append({"chapterId": "Chapter02", "no": "CH01_NO", "title": "CH01_TITLE",
                                           "thumbnail": "chapter01"})
            doc["chapterInfoList"].append({"chapterId": "Chapter1"})
        self.edit_json("Chapter/chapterList.json", change)
        report, lines = self.run_lint()
        self.assertIn("resources/Chapter/chapterList.json: chapterInfoList[1]: no chapter file Chapter/Chapter02.json", lines)
        self.assertIn('resources/Chapter/chapterList.json: chapterInfoList[2]: chapterId \'Chapter1\' is not "Chapter" and two digits', lines)
        self.assertEqual(report.problems, 2, "\n".join(lines))

    def test_chapter_stage_and_music(self):
        def change(doc):
            doc["stageGround"] = "Stage09"
            doc["bgmBoss02"] = "bgm_boss02"
        self.edit_json("Chapter/Chapter01.json", change)
        report, lines = self.run_lint()
        self.assertIn("resources/Chapter/Chapter01.json: stageGround: no file Prefab/Stage/Stage09.json", lines)
        self.assertIn("resources/Chapter/Chapter01.json: bgmBoss02: no file Sound/bgm_boss02.ogg", lines)
        self.assertEqual(report.problems, 2)

    def test_events(self):
        rel = "Chapter/Chapter01.json"
        cases = [
            ({"type": 600}, "event 6: type 600 is none of 100, 200, 300, 400, 500"),
            ({"type": 100, "eventEnemy": {"enemyId": 9}}, "event 6 (Enemy): enemyId 9 is not a known enemy"),
            ({"type": 100, "eventEnemy": {"enemyId": 4003}}, "event 6 (Enemy): enemy 4003 (EnemySnake) needs Prefab/Enemy/EnemySnake.json"),
            ({"eventTrigger": {"triggerId": "sun_dance"}}, "event 6 (Trigger): unknown trigger id 'sun_dance' (see brellith --list-triggers)"),
            ({"type": 300, "saveId": "start", "eventTrigger": {"triggerId": "battle_start"}}, 'event 6 (Trigger): saveId "start" again (first at event 1)'),
            ({"type": 200, "nextEventTime": 3, "eventStory": {"text": "c01_002"}}, "missing 1 story key: c01_002"),
            ({"type": 500, "eventBoss": {}}, "event 6 (Boss): damagePer must be above 0, or the gate never opens"),
        ]
        for event, message in cases:
            with self.subTest(message=message):
                self.tearDown()
                self.setUp()
                self.edit_json(rel, lambda d: d["eventInfoList"].append(event))
                report, lines = self.run_lint()
                self.assertTrue(any(line.endswith(message) for line in lines), "\n".join(lines))
                # The missing story key is missing from both languages.
                self.assertEqual(report.problems, 2 if "story" in message else 1, "\n".join(lines))

    def test_boss_gate_needs_a_boss_before_it(self):
        def early_gate(doc):
            doc["eventInfoList"].insert(0, {"type": 500, "eventBoss": {"damagePer": 50}})
        self.edit_json("Chapter/Chapter01.json", early_gate)
        self.expect("resources/Chapter/Chapter01.json: event 0 (Boss): boss gate, but no enemy event with boss: true comes before it")

    def test_boss_of_hard_mode_only(self):
        self.edit_json("Chapter/Chapter01.json", lambda d: d["eventInfoList"][3]["eventEnemy"].update(hard=True))
        report, lines = self.run_lint()
        self.assertIn('resources/Chapter/Chapter01.json: event 4 (Trigger): trigger "akuma_jump" acts on the boss, '
                      "but in normal mode no boss exists yet (only hard-mode bosses before it)", lines)
        self.assertEqual(report.problems, 2, "\n".join(lines))  # the trigger and the gate

    def test_a_continue_must_meet_its_boss(self):
        def late_checkpoint(doc):
            doc["eventInfoList"][3]["saveId"] = ""
            doc["eventInfoList"][4]["saveId"] = "boss"
        self.edit_json("Chapter/Chapter01.json", late_checkpoint)
        self.expect('resources/Chapter/Chapter01.json: event 5 (Boss): boss gate, but a continue from '
                    'checkpoint "boss" (event 4) in normal mode skips the event that creates the boss')

    def test_a_continue_meets_its_boss_in_each_mode(self):
        def hard_only_boss_at_checkpoint(doc):
            events = doc["eventInfoList"]
            events[3]["saveId"] = ""
            events.insert(4, {"type": 100, "saveId": "hard",
                              "eventEnemy": {"enemyId": 1, "boss": True, "hard": True}})
        self.edit_json("Chapter/Chapter01.json", hard_only_boss_at_checkpoint)
        self.expect('resources/Chapter/Chapter01.json: event 5 (Trigger): trigger "akuma_jump" acts on the boss, '
                    'but a continue from checkpoint "hard" (event 4) in normal mode skips the event that '
                    'creates the boss')

    def test_a_last_event_seen_twice_is_a_warning(self):
        def story_last(doc):
            doc["eventInfoList"].append({"type": 200, "nextEventTime": 5, "eventStory": {"text": "c01_001"}})
        self.edit_json("Chapter/Chapter01.json", story_last)
        report, lines = self.run_lint()
        self.assertEqual(report.problems, 0, "\n".join(lines))
        self.assertTrue(any("event 6 (Story): the last event shows a line" in l for l in lines), "\n".join(lines))

    def test_sound_event_is_a_warning(self):
        self.edit_json("Chapter/Chapter01.json", lambda d: d["eventInfoList"].append({"type": 400}))
        report, lines = self.run_lint()
        self.assertIn("resources/Chapter/Chapter01.json: warning: event 6 (Sound): Sound events do nothing in the game", lines)
        self.assertEqual(report.problems, 0)
        self.assertEqual(lines[-1], f"content: ok ({report.files_checked} files checked, 1 warning)")

    def test_story_file_missing_in_english(self):
        os.remove(os.path.join(self.res, "Lang/Chapter/Chapter01/english.txt"))
        self.expect("resources/Lang/Chapter/Chapter01/english.txt: missing (English is required)")

    def test_common_keys(self):
        write(self.res, "Lang/Common/japanese.txt", "HELLO\tこんにちは\nCH01_NO\t第1章\nCH01_TITLE\t夜の道\nEXTRA\tx\n")
        report, lines = self.run_lint()
        self.assertIn("resources/Lang/Common/japanese.txt: missing 1 common key: GIFT", lines)
        self.assertIn("resources/Lang/Common/japanese.txt: 1 key not in english.txt: EXTRA", lines)
        self.assertEqual(report.problems, 2, "\n".join(lines))

    def test_chapter_keys_are_common_keys(self):
        write(self.res, "Lang/Common/english.txt", "HELLO\tHello\nGIFT\t{0} of {1}\nCH01_NO\tChapter 1\n")
        # The Japanese file still has it, so it is also a key English lacks.
        report = self.expect("resources/Lang/Common/english.txt: missing 1 common key: CH01_TITLE", problems=2)
        self.assertIn("resources/Lang/Common/japanese.txt: 1 key not in english.txt: CH01_TITLE", report.lines())

    def test_duplicate_keys_bom_and_untabbed_lines(self):
        text = "\ufeffHELLO\tHello\nGIFT\t{0} {1}\nCH01_NO\tOne\nCH01_TITLE\tRoad\nHELLO\tAgain\nHELLO Hello\n"
        write(self.res, "Lang/Common/english.txt", text)
        report, lines = self.run_lint()
        rel = "resources/Lang/Common/english.txt"
        self.assertIn(f"{rel}: starts with a byte order mark (it would become part of the first key)", lines)
        self.assertIn(f'{rel}: key "HELLO" again at line 5 (first at line 1)', lines)
        self.assertIn(f"{rel}: warning: line 6 has no tab and is skipped", lines)

    def test_placeholders(self):
        write(self.res, "Lang/Common/japanese.txt",
              "HELLO\tこんにちは{2}\nGIFT\t{0}個\nCH01_NO\t第1章\nCH01_TITLE\t夜の道\n")
        report, lines = self.run_lint()
        self.assertIn('resources/Lang/Common/japanese.txt: line 1: "HELLO" has {2}, which its English text lacks', lines)
        self.assertIn('resources/Lang/Common/japanese.txt: line 2: "GIFT" lacks {1} of its English text', lines)
        self.assertEqual(report.problems, 2)

    def test_input_size_limits(self):
        write(self.res, "Lang/Common/english.txt",
              "HELLO\t" + "word " * 200 + "\nGIFT\t{0} of {1}\nCH01_NO\tOne\nCH01_TITLE\tRoad\n")
        self.edit_json("Prefab/Enemy/EnemyBat.json", lambda d: d["components"].extend(
            [{"type": "SpriteRenderer", "sprite": "Textures/Enemy/bat"}] * MAX_COMPONENTS))
        report, lines = self.run_lint()
        self.assertIn('resources/Lang/Common/english.txt: line 1: "HELLO" is 1000 characters long '
                      f"(at most {MAX_TEXT_CHARS})", lines)
        self.assertIn(f"resources/Prefab/Enemy/EnemyBat.json: {MAX_COMPONENTS + 2} components "
                      f"(at most {MAX_COMPONENTS})", lines)
        self.assertEqual(report.problems, 2, "\n".join(lines))

    def test_unknown_language_file(self):
        write(self.res, "Lang/Common/french.txt", "HELLO\tBonjour\n")
        self.expect("resources/Lang/Common/french.txt: not a language file name (one of japanese, english, korea, zh_cn, zh_tw)")

    def test_menu_lists(self):
        write(self.res, "Shop/shopItemList.json", {"shopItemList": [
            {"id": "A", "name": "UMB_A_NAME", "picture": "umbrella_none"}]})
        write(self.res, "About/creditList.json", {"creditList": [{"name": "SDL2"}]})
        report, lines = self.run_lint()
        for want in [
            "resources/Shop/shopItemList.json: shopItemList[0].picture: no file Item/umbrella_none.png",
            "resources/Lang/Common/english.txt: missing 1 common key: UMB_A_NAME",
            "resources/About/creditList.json: creditList[0]: title is empty"]:
            self.assertIn(want, lines)

    def test_collection_lists(self):
        write(self.res, "Sound/soundList.json", {"soundList": [
            {"file": "bgm_stage01", "chapterId": "Chapter01", "title": "CH01_TITLE", "original": "HELLO"},
            {"file": "bgm_none", "chapterId": "Chapter9", "title": "SONG_TITLE", "original": "HELLO"},
            {"file": "bgm_stage01", "chapterId": "Chapter09", "title": "CH01_TITLE", "original": "HELLO"},
            {"file": "bgm_boss01", "chapterId": "Chapter01", "title": "CH01_TITLE", "original": "HELLO"}]})
        write(self.res, "Book/bookList.json", {"bookList": [
            {"enemyId": "Bat", "name": "BAT_NAME", "detail": "BAT_DETAIL", "thumbnail": "bat", "chapterId": "Chapter01"}]})
        write(self.res, "Lang/Book/english.txt", "BAT_NAME\tBat\n")
        write(self.res, "Library/english.json", {"list": [{"title": "Night", "detail": "Dark.", "img": "night"}]})
        report, lines = self.run_lint()
        for want in [
            "resources/Sound/soundList.json: soundList[1].file: no file Sound/bgm_none.ogg or Sound/bgm_none.wav",
            'resources/Sound/soundList.json: soundList[1]: chapterId "Chapter9" is not in the chapter list',
            'resources/Sound/soundList.json: warning: soundList[2]: chapterId "Chapter09" is not in the chapter list yet; the entry stays hidden',
            "resources/Lang/Common/english.txt: missing 1 common key: SONG_TITLE",
            "resources/Lang/Common/japanese.txt: missing 1 common key: SONG_TITLE",
            "resources/Book/bookList.json: bookList[0].thumbnail: no file EnemyImg/bat.png",
            "resources/Book/bookList.json: bookList[0].thumbnail: no file EnemyImg/bat_shadow.png",
            "resources/Lang/Book/english.txt: missing 1 bestiary key: BAT_DETAIL",
            "resources/Library/english.json: list[0].img: no file Textures/Library/night.png",
            "resources/Library/japanese.json: missing, though Lang/Common/japanese.txt exists",
        ]:
            self.assertIn(want, lines, "\n".join(lines))
        self.assertEqual(report.problems, 9, "\n".join(lines))

    def test_every_piece_of_music_has_its_row(self):
        write(self.res, "Sound/bgm_demo.ogg", b"OggS")
        write(self.res, "Sound/soundList.json", {"soundList": [
            {"file": "bgm_stage01", "chapterId": "Chapter01", "title": "CH01_TITLE", "original": "HELLO"}]})
        self.expect("resources/Sound/soundList.json: no row for Sound/bgm_boss01.ogg")

    def test_missing_component_list_skips_types(self):
        names, note = list_components(os.path.join(self.root, "no-such-binary"))
        self.assertIsNone(names)
        self.assertIn("component types not checked", note)
        report = lint(self.res, None, read_names(os.path.join(self.root, "triggers.txt")),
                      os.path.join(self.root, "header", "LangKeyList.h"))
        self.assertEqual(report.problems, 0)

    def stub_binary(self, triggers, name="brellith-stub"):
        """A stand-in for the game that lists these trigger ids and the fixture's components."""
        ids = os.path.join(self.root, name + "-triggers.txt")
        write(self.root, name + "-triggers.txt", "".join(t + "\n" for t in triggers))
        components = os.path.join(self.root, "components.txt")
        path = os.path.join(self.root, name)
        write(self.root, name, "#!/bin/sh\n"
              f'case "$1" in\n  --list-triggers) cat "{ids}" ;;\n'
              f'  --list-components) cat "{components}" ;;\n  *) exit 2 ;;\nesac\n')
        os.chmod(path, 0o755)
        return path

    def run_main(self, *args, env=None):
        out = io.StringIO()
        with contextlib.redirect_stdout(out), mock.patch.dict(os.environ, env or {}):
            code = main(["--resources", self.res,
                         "--lang-keys", os.path.join(self.root, "header", "LangKeyList.h"), *args])
        return code, out.getvalue().splitlines()

    def test_trigger_ids_come_from_the_binary(self):
        stub = self.stub_binary(["battle_start", "akuma_jump"])
        code, lines = self.run_main("--binary", stub)
        self.assertEqual(code, 0, "\n".join(lines))
        code, lines = self.run_main(env={"BRELLITH_BINARY": self.stub_binary(["battle_start"], "other")})
        self.assertEqual(code, 1)
        self.assertIn("resources/Chapter/Chapter01.json: event 4 (Trigger): unknown trigger id 'akuma_jump' "
                      "(see brellith --list-triggers)", lines)

    def test_missing_binary_fails_in_one_line(self):
        missing = os.path.join(self.root, "no-such-binary")
        code, lines = self.run_main("--binary", missing)
        self.assertEqual(code, 1)
        problems = [line for line in lines if not line.startswith(("note:", "content:"))]
        self.assertEqual(problems, [f"{missing}: not built: trigger ids not known "
                                    "(build the game, or give --binary or --triggers)"])

    def test_missing_enemy_table_skips_ids(self):
        table, note = list_enemies(os.path.join(self.root, "no-such-binary"))
        self.assertIsNone(table)
        self.assertIn("enemy ids not checked", note)
        self.edit_json("Chapter/Chapter01.json",
                       lambda d: d["eventInfoList"].append({"type": 100, "eventEnemy": {"enemyId": 9}}))
        report = lint(self.res, None, read_names(os.path.join(self.root, "triggers.txt")),
                      os.path.join(self.root, "header", "LangKeyList.h"), None)
        self.assertEqual(report.problems, 0, "\n".join(report.lines()))

    def test_collision_categories(self):
        categories = {"enemy", "light", "girl"}

        def lint_collider(fields):
            self.edit_json("Prefab/Enemy/EnemyBat.json",
                           lambda d: d["components"].__setitem__(1, {"type": "Collider", **fields}))
            return lint(self.res, None, read_names(os.path.join(self.root, "triggers.txt")),
                        os.path.join(self.root, "header", "LangKeyList.h"), None, categories)

        where = "resources/Prefab/Enemy/EnemyBat.json: root (EnemyBat).Collider"
        see = "(see brellith --list-collision-categories)"
        cases = [
            ({"category": "enemy", "touches": ["light", "girl"]}, None),
            ({"shape": "circle"}, None),
            ({"category": "enemies", "touches": ["light"]},
             f'{where}.category: unknown collision category "enemies" {see}'),
            ({"category": "enemy", "touches": ["light", "sun"]},
             f'{where}.touches: unknown collision category "sun" {see}'),
            ({"category": "enemy", "touches": "light"},
             f"{where}.touches: must be a list of category names"),
            ({"category": 3}, f"{where}.category: a category is a name, not 3"),
        ]
        for fields, line in cases:
            with self.subTest(fields=fields):
                report = lint_collider(fields)
                lines = report.lines()
                self.assertEqual(report.problems, 0 if line is None else 1, "\n".join(lines))
                if line:
                    self.assertIn(line, lines)

    def test_button_sounds(self):
        click = {"type": "Button", "clickSound": "Sound/bgm_stage01"}
        code = {"Scenes/Main.json": {"Canvas/BtnQuick"}}
        cases = [
            ([click], {}, []),
            ([{"type": "Button"}], {},
             ['resources/Scenes/Main.json: Canvas/BtnQuick: a Button without a "clickSound" is '
              "silent when pressed (or list it in SOUNDED_FROM_CODE when its screen plays one)"]),
            ([{"type": "Button", "clickSound": ""}], {}, 1),
            ([{"type": "Dropdown"}], {},
             ['resources/Scenes/Main.json: Canvas/BtnQuick: a Dropdown without a "clickSound" is '
              "silent when pressed (or list it in SOUNDED_FROM_CODE when its screen plays one)"]),
            ([{"type": "Dropdown", "clickSound": "Sound/bgm_stage01"}], {}, []),
            ([{"type": "Button"}], code, []),
            ([click], code, ["resources/Scenes/Main.json: Canvas/BtnQuick: its screen plays its sound; "
                             "a clickSound would sound twice"]),
            ([], code, ["resources/Scenes/Main.json: Canvas/BtnQuick: listed in SOUNDED_FROM_CODE but "
                        "no such Button"]),
        ]
        for comps, from_code, want in cases:
            with self.subTest(comps=comps, from_code=from_code):
                self.edit_json("Scenes/Main.json",
                               lambda d: d["objects"][0]["children"][0].__setitem__("components", comps))
                tree, report = Tree(self.res), Report(self.res)
                check_json_files(tree, report)
                check_button_sounds(tree, report, from_code)
                lines = report.lines()
                self.assertEqual(report.problems, want if isinstance(want, int) else len(want),
                                 "\n".join(lines))
                for line in want if isinstance(want, list) else []:
                    self.assertIn(line, lines)

    def test_row_layouts(self):
        def box(name, size, pos, children=(), anchor=(0.5, 0.5), anchor_max=None):
            rect = {"type": "UiRect", "size": list(size), "anchorMin": list(anchor),
                    "anchorMax": list(anchor_max or anchor)}
            return {"name": name, "position": list(pos), "components": [rect],
                    "children": list(children)}
        frame = box("Frame", (200, 40), (0, 0))  # a picture under the whole row holds the others
        cases = [
            ([frame, box("A", (90, 40), (-50, 0)), box("B", (90, 40), (50, 0))], []),
            ([box("A", (100, 40), (-40, 0)), box("B", (100, 40), (50, 0))],
             ["resources/Prefab/UI/Row.json: Row: A and B lie on each other"]),
            ([box("Mark", (40, 40), (90, 0))], ["resources/Prefab/UI/Row.json: Row/Mark: runs out of Row"]),
            ([box("Corner", (20, 20), (-10, -10), anchor=(1, 1))], []),
            ([box("Fill", (0, 0), (0, 0), anchor=(0, 0), anchor_max=(1, 1)), box("A", (40, 40), (0, 0))], []),
            ([box("Inner", (100, 40), (0, 0), [box("Dot", (40, 40), (40, 0))])],
             ["resources/Prefab/UI/Row.json: Row/Inner/Dot: runs out of Row/Inner"]),
        ]
        for kids, want in cases:
            with self.subTest(kids=[k["name"] for k in kids]):
                write(self.res, "Prefab/UI/Row.json", box("Row", (200, 40), (0, 0), kids))
                tree, report = Tree(self.res), Report(self.res)
                check_json_files(tree, report)
                check_row_layouts(tree, report)
                lines = report.lines()
                self.assertEqual(report.problems, len(want), "\n".join(lines))
                for line in want:
                    self.assertIn(line, lines)

    def test_enemy_table_lines(self):
        table = read_enemies(["7\tPrefab/Enemy/A\tEnemyA\n", "", "x\ty\tz", "8\tonly two"])
        self.assertEqual(table, {7: ("Prefab/Enemy/A", "EnemyA")})

    def test_output_is_sorted_and_repeatable(self):
        write(self.res, "Prefab/Z.json", "{")
        write(self.res, "Chapter/Chapter01.json", "[")
        first = self.run_lint()[1]
        self.assertEqual(first, self.run_lint()[1])
        paths = [line.split(": ")[0] for line in first[:-1]]
        self.assertEqual(paths, sorted(paths))


def self_test():
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(SelfTest)
    result = unittest.TextTestRunner(verbosity=1).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
