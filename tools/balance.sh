#!/usr/bin/env bash
# The balance report: the plain and the weak autopilot over many seeds of every chapter, in
# normal and hard mode, continuing after a loss as a player would; writes docs/balance.md (the
# table) and docs/balance.png (clear rate and downs per chapter). Long (tens of minutes): not
# part of the test run. Needs python3 and python3-matplotlib (tools/setup.sh --balance).
# Usage: tools/balance.sh [--seeds N] [--chapters "Chapter01 Chapter02"] [--jobs J] [--cap N]
#                         [--out DIR] [--chapter-file FILE] [--no-plot] [--runs FILE]
#                         [--players "plain weak weak-lights"] [--modes "normal hard"]
#   weak-lights (the weak bot buying the three-way light for the bosses) plays hard mode only.
#   --runs keeps every run's line (JSON) in FILE.
#   --chapter-file plays that file as each chapter given (the self-test's short fixture).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=50
chapters=""
jobs=$(( $(nproc) / 2 ))
cap=5
out=docs
chapter_file=""
plot=1
runs=""
players="plain weak weak-lights"
modes="normal hard"
while (($#)); do
  case "$1" in
    --seeds) seeds=$2; shift 2 ;;
    --chapters) chapters=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --cap) cap=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --chapter-file) chapter_file=$2; shift 2 ;;
    --no-plot) plot=0; shift ;;
    --runs) runs=$2; shift 2 ;;
    --players) players=$2; shift 2 ;;
    --modes) modes=$2; shift 2 ;;
    *) echo "balance: unknown option $1" >&2; exit 2 ;;
  esac
done
((jobs >= 1)) || jobs=1
# Debian's python3 (where apt-get puts matplotlib), not whatever python3 comes first on PATH.
py=python3
[[ -x /usr/bin/python3 ]] && py=/usr/bin/python3
binary=${BRELLITH_BINARY:-./build/brellith}
[[ -x "$binary" ]] || { echo "balance: build first ($binary is missing)" >&2; exit 2; }
if [[ -z "$chapters" ]]; then
  # Every chapter of the chapter list that has its file.
  chapters=$("$py" -c 'import json,os
for c in json.load(open("resources/Chapter/chapterList.json"))["chapterInfoList"]:
    if os.path.exists("resources/Chapter/%s.json" % c["chapterId"]): print(c["chapterId"])')
fi
mkdir -p "$out"
work=$(mktemp -d /tmp/brellith-balance.XXXXXX)
trap 'rm -rf "$work"' EXIT

for chapter in $chapters; do
  for mode in $modes; do
    for player in $players; do
      [[ $mode == normal && $player == weak-lights ]] && continue
      for ((seed = 1; seed <= seeds; seed++)); do echo "$chapter $mode $player $seed"; done
    done
  done
done >"$work/jobs"
echo "balance: $(wc -l <"$work/jobs") runs, $jobs at a time"
export SDL_AUDIODRIVER=dummy
mkdir -p "$work/runs"
extra=(--cap "$cap" --results-dir "$work/runs")
[[ -n "$chapter_file" ]] && extra+=(--chapter-file "$chapter_file")
# One file per run; a run that fails to report leaves none and the count says so.
xargs -P "$jobs" -L 1 "$py" tools/balance.py run "$binary" "${extra[@]}" -- <"$work/jobs" || true
cat "$work"/runs/*.json >"$work/results.jsonl" 2>/dev/null || true
echo "balance: $(wc -l <"$work/results.jsonl") results"
[[ -n "$runs" ]] && cp "$work/results.jsonl" "$runs"

commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
command="tools/balance.sh --seeds $seeds --cap $cap"
[[ -n "$chapter_file" ]] && command+=" --chapter-file $chapter_file"
report=("$py" tools/balance.py report "$work/results.jsonl" --md "$out/balance.md"
        --commit "$commit" --seeds "$seeds" --cap "$cap" --command "$command")
((plot)) && report+=(--png "$out/balance.png")
[[ -f "$out/balance-notes.md" ]] && report+=(--notes "$out/balance-notes.md")
"${report[@]}"
echo "balance: wrote $out/balance.md"
