#!/usr/bin/env bash
# The content checks CI runs: the linter's own tests, the linter over resources/, then the
# Content* GoogleTest checks (fonts cover every text, templates build cleanly) when the
# tests are built. Extra arguments go to the linter (e.g. --resources DIR).
set -uo pipefail
cd "$(dirname "$0")/.."

PY=python3
command -v "$PY" >/dev/null 2>&1 || PY=/usr/bin/python3

status=0
selftest_log=$(mktemp)
if ! "$PY" tools/check_content.py --self-test >"$selftest_log" 2>&1; then
  cat "$selftest_log"
  echo "content: the linter's self-test fails"
  status=1
fi
rm -f "$selftest_log"

"$PY" tools/check_content.py "$@" || status=1

# Generated layouts must be what their generators write: a hand edit is lost on the next run.
layouts=$(mktemp -d)
for generator in tools/layouts/*.py; do
  (cd tools/layouts && BRELLITH_LAYOUT_OUT="$layouts" "$PY" "$(basename "$generator")" >/dev/null) ||
    { echo "content: $generator fails"; status=1; }
done
while IFS= read -r file; do
  relative=${file#"$layouts"/}
  if ! cmp -s "$file" "resources/$relative"; then
    echo "content: resources/$relative differs from what tools/layouts writes (edit the generator)"
    status=1
  fi
done < <(find "$layouts" -type f)
rm -rf "$layouts"

if [[ -x build/brellith_tests ]]; then
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    ./build/brellith_tests --gtest_filter='Content*' --gtest_brief=1 || status=1
else
  echo "note: build/brellith_tests not built: the Content* tests did not run"
fi
exit "$status"
