#!/usr/bin/env bash
# Renders every picture listed in art/manifest.txt from its SVG to a PNG under resources/,
# then derives the listed variants (silhouette shadow, pale white, grey) with ImageMagick.
#
#   tools/build_art.sh            rebuild everything
#   tools/build_art.sh Girl/      rebuild only the lines whose output path contains "Girl/"
#   tools/build_art.sh --check    only check that every manifest source exists
#
# The PNGs are committed, so only artists need rsvg-convert and convert
# (tools/setup.sh --assets installs them).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ART="$ROOT/art"
RES="$ROOT/resources"
MANIFEST="$ART/manifest.txt"
# shellcheck source=tools/art/variants.sh
source "$ROOT/tools/art/variants.sh"

filter=""
checkOnly=0
for arg in "$@"; do
  case "$arg" in
    --check) checkOnly=1 ;;
    -h | --help)
      sed -n '2,10p' "${BASH_SOURCE[0]}"
      exit 0
      ;;
    *) filter="$arg" ;;
  esac
done

if ((checkOnly == 0)); then
  for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || {
      echo "build_art: $tool missing; run tools/setup.sh --assets" >&2
      exit 1
    }
  done
fi

# render SVG OUT W H [CSS]
render() {
  local svg="$1" out="$2" w="$3" h="$4" css="${5:-}"
  local args=(-w "$w" -h "$h")
  [[ -n "$css" ]] && args+=(-s "$ART/$css")
  mkdir -p "$(dirname "$out")"
  rsvg-convert "${args[@]}" -o "$out.tmp.png" "$ART/$svg"
  # Re-encode as plain RGBA without time stamps so a rebuild of unchanged art is byte-identical.
  convert "$out.tmp.png" -strip "PNG32:$out"
  rm -f "$out.tmp.png"
}

built=0
failed=0
lineNo=0
while IFS= read -r line || [[ -n "$line" ]]; do
  lineNo=$((lineNo + 1))
  line="${line%%#*}"
  read -r -a f <<<"$line" || true
  ((${#f[@]} == 0)) && continue
  if ((${#f[@]} < 4)); then
    echo "build_art: manifest line $lineNo: need 'svg output width height [options]'" >&2
    failed=$((failed + 1))
    continue
  fi
  svg="${f[0]}" out="${f[1]}" w="${f[2]}" h="${f[3]}"
  if [[ ! -f "$ART/$svg" ]]; then
    echo "build_art: manifest line $lineNo: missing art/$svg" >&2
    failed=$((failed + 1))
    continue
  fi
  [[ -n "$filter" && "$out" != *"$filter"* ]] && continue
  ((checkOnly)) && continue

  css=""
  variants=()
  for opt in "${f[@]:4}"; do
    case "$opt" in
      css=*) css="${opt#css=}" ;;
      *) variants+=("$opt") ;;
    esac
  done

  png="$RES/$out.png"
  render "$svg" "$png" "$w" "$h" "$css"
  for v in "${variants[@]}"; do
    kind="${v%%:*}"
    target="$out"_"$kind"
    [[ "$v" == *:* ]] && target="${v#*:}"
    mkdir -p "$(dirname "$RES/$target.png")"
    derive "$kind" "$png" "$RES/$target.png" || failed=$((failed + 1))
  done
  built=$((built + 1))
done <"$MANIFEST"

if ((checkOnly)); then
  ((failed == 0)) && echo "build_art: manifest ok"
else
  echo "build_art: rendered $built pictures"
fi
((failed == 0))
