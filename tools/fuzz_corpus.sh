#!/usr/bin/env bash
# Refreshes the shipped-content part of the fuzz seed corpus (fuzz/corpus/<target>/content-*)
# from resources/. Regression inputs live beside them and are never touched here.
set -euo pipefail
cd "$(dirname "$0")/.."
copy() {  # target, files...
    local target=$1
    shift
    mkdir -p "fuzz/corpus/$target"
    rm -f "fuzz/corpus/$target"/content-*
    for f in "$@"; do
        cp "$f" "fuzz/corpus/$target/content-$(echo "${f#resources/}" | tr '/' '_')"
    done
}
copy fuzz_chapter resources/Chapter/*.json
mapfile -t lang < <(find resources/Lang -name '*.txt' | sort)
copy fuzz_lang "${lang[@]}"
mapfile -t templates < <(find resources/Prefab resources/Scenes -name '*.json' | sort)
copy fuzz_template "${templates[@]}"
