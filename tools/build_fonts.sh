#!/usr/bin/env bash
# Builds the two font subsets the game ships from Debian's Noto Sans CJK collection:
#
#   resources/font/NotoSansCJK-Regular_subset.otf   Japanese face: Japanese, English, Korean
#   resources/font/NotoSansSC-Regular_subset.otf    Simplified Chinese face: both Chinese scripts
#
# Both hold ASCII, Latin-1, common punctuation and symbols, all kana, the characters of
# tools/fonts/seed.txt, and every character of every file under resources/Lang/ and of every
# string in resources/**/*.json. Re-run after any text change, so no line shows a blank glyph.
#
#   tools/build_fonts.sh           rebuild both subsets, then check their coverage
#   tools/build_fonts.sh --check   only check that the committed subsets cover every text
#
# The subsets are committed; only writers need fonttools and fonts-noto-cjk
# (tools/setup.sh --assets installs them).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RES="$ROOT/resources"
OUT="$RES/font"
HERE="$ROOT/tools/fonts"
TTC="${BRELLITH_CJK_TTC:-/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc}"
PY=/usr/bin/python3 # Debian's python: the one that sees fontTools

# Face numbers inside the collection.
FACE_JP=0
FACE_SC=2

# ASCII, Latin-1, general punctuation, arrows, a few shapes and symbols (★☆♪♫♡♥○●◎◇◆□■△▲▽▼),
# CJK punctuation, hiragana, katakana, full-width forms and half-width punctuation.
UNICODES="U+0020-007E,U+00A0-00FF,U+2010-205E,U+2190-2193,U+2605-2606,U+266A-266B,U+2661,U+2665"
UNICODES+=",U+25A0-25A1,U+25B2-25B3,U+25B6,U+25BC-25BD,U+25C0,U+25C6-25C7,U+25CB,U+25CE-25CF"
UNICODES+=",U+3000-303F,U+3040-309F,U+30A0-30FF,U+FF01-FF5E,U+FF61-FF65"

# The game sets text horizontally only; vertical forms would double the CJK glyphs.
VERTICAL="vert,vrt2,vkrn,vkna,valt,vpal"

checkOnly=0
case "${1:-}" in
  --check) checkOnly=1 ;;
  -h | --help)
    sed -n '2,15p' "${BASH_SOURCE[0]}"
    exit 0
    ;;
  "") ;;
  *)
    echo "build_fonts: unknown option $1" >&2
    exit 2
    ;;
esac

[[ -x "$PY" ]] || {
  echo "build_fonts: $PY missing" >&2
  exit 1
}
"$PY" -c 'import fontTools' 2>/dev/null || {
  echo "build_fonts: fontTools missing; run tools/setup.sh --assets" >&2
  exit 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chars="$work/chars.txt"
"$PY" "$HERE/collect_chars.py" "$HERE/seed.txt" "$RES" "$chars"

subset() { # face output
  [[ -f "$TTC" ]] || {
    echo "build_fonts: $TTC missing; run tools/setup.sh --assets" >&2
    exit 1
  }
  "$PY" -m fontTools.subset "$TTC" --font-number="$1" --text-file="$chars" \
    --unicodes="$UNICODES" --layout-features-="$VERTICAL" --name-IDs='*' --output-file="$2"
  echo "build_fonts: $(basename "$2") $(stat -c %s "$2") bytes"
}

if ((checkOnly == 0)); then
  mkdir -p "$OUT"
  subset "$FACE_JP" "$OUT/NotoSansCJK-Regular_subset.otf"
  subset "$FACE_SC" "$OUT/NotoSansSC-Regular_subset.otf"
fi

status=0
for f in NotoSansCJK-Regular_subset.otf NotoSansSC-Regular_subset.otf; do
  "$PY" "$HERE/check_coverage.py" "$OUT/$f" "$chars" || status=1
done
exit "$status"
