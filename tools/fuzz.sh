#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan and UBSan: the fuzz preset) and runs each for a
# fixed time on its committed seed corpus. A finding (crash, sanitizer report, leak, timeout)
# fails the run and leaves the input in fuzz/findings/.
#   tools/fuzz.sh [SECONDS] [TARGET...]     default: 20 seconds each, every target
# New inputs a run finds go to a scratch folder, not into the committed corpus; see
# docs/fuzzing.md for longer runs and for keeping what they find.
# FUZZ_SEED (default 1) is libFuzzer's random seed, so two runs of the same tree start alike
# instead of each trying different mutations; FUZZ_SEED=0 lets libFuzzer pick one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
seed=${FUZZ_SEED:-1}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"$jobs" >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
    for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
mkdir -p fuzz/findings
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for t in "${targets[@]}"; do
    mkdir -p "$scratch/$t"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    if build-fuzz/"$t" "$scratch/$t" "fuzz/corpus/$t" -max_total_time="$seconds" \
        -seed="$seed" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="fuzz/findings/$t-" >"$scratch/$t.log" 2>&1; then
        stats=$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$scratch/$t.log" |
            awk '{print $2}' | paste -sd' ')
        echo "fuzz: $t ok (runs, per second: $stats)"
    else
        echo "fuzz: $t FOUND A PROBLEM (input in fuzz/findings/$t-*):"
        grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$scratch/$t.log" | head -8
        failed=1
    fi
done
exit $failed
