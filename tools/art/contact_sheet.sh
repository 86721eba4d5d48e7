#!/usr/bin/env bash
# Lays every rendered picture out on a night background for review (not committed).
#   tools/art/contact_sheet.sh [OUTPUT.png]     default /tmp/brellith_contact_sheet.png
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-/tmp/brellith_contact_sheet.png}"
mapfile -t pngs < <(cd "$ROOT/resources" && find Textures Lace -name '*.png' | sort)
cd "$ROOT/resources"
# Labels need a real font file; any installed sans will do.
font="$(fc-match -f '%{file}' sans 2>/dev/null || true)"
fontArgs=()
[[ -n "$font" && -f "$font" ]] && fontArgs=(-font "$font")
montage "${pngs[@]}" -background '#1b1740' -fill '#d0d4f0' "${fontArgs[@]}" -pointsize 11 \
  -set label '%t' -geometry 180x180+6+6 -tile 10x "$OUT"
echo "contact sheet: $OUT (${#pngs[@]} pictures)"
