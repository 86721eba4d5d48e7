#!/usr/bin/env bash
# Fails when any C++ file differs from the project style (.clang-format, clang-format 14).
#   tools/check_format.sh          check            tools/check_format.sh --fix   reformat
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
if [[ "${1:-}" == "--fix" ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/brellith-format.$$; then
    grep -E '^[^ ].*: (error|warning):' /tmp/brellith-format.$$ | cut -d: -f1 | sort -u |
        sed 's/^/format: not in the project style: /'
    rm -f /tmp/brellith-format.$$
    echo "format: run tools/check_format.sh --fix"
    exit 1
fi
rm -f /tmp/brellith-format.$$
echo "format: ok (${#files[@]} files)"
