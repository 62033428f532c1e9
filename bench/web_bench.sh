#!/usr/bin/env bash
# Size and speed of the browser build: the download (wasm, JS and content bundle, raw and
# gzip-compressed, as a server would send them) and the headless demo's wall time under
# node against the native runner, each the median of three runs in this one run.
# Needs scripts/build and scripts/build-web. Prints figures; asserts nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
size() { stat -c %s "$1"; }
gz() { gzip -9 -c "$1" | wc -c; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1e6 }'; }
total=0; total_gz=0
printf '%-16s %12s %12s\n' file bytes gzip
for f in overrun.wasm overrun.js overrun.data; do
  s=$(size "build-web/$f"); g=$(gz "build-web/$f")
  total=$((total + s)); total_gz=$((total_gz + g))
  printf '%-16s %12d %12d\n' "$f" "$s" "$g"
done
printf '%-16s %12d %12d   (%s, %s compressed; goal: under 8 MB)\n' total "$total" "$total_gz" "$(mb "$total")" "$(mb "$total_gz")"

demo() {
  local store; store=$(mktemp -u)
  local start end
  start=$(date +%s.%N)
  "$@" --headless --store "$store" --script scripts/demo_level1.txt --state /dev/null >/dev/null 2>&1
  end=$(date +%s.%N)
  rm -f "$store" "$store-wal" "$store-shm"
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
median() { sort -n | sed -n 2p; }
native=$(for i in 1 2 3; do demo build/app/overrun; done | median)
web=$(for i in 1 2 3; do demo scripts/run-web; done | median)
# The demo's length, from a native run's final state.
store=$(mktemp -u)
frames=$(build/app/overrun --headless --store "$store" --script scripts/demo_level1.txt --state - 2>/dev/null |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["frame"])')
rm -f "$store" "$store-wal" "$store-shm"
echo "headless demo (level 1, $frames frames): native ${native} s, wasm under node ${web} s," \
  "ratio $(awk -v a="$native" -v b="$web" 'BEGIN { printf "%.2f", b / a }') (goal: at most 1.5)"
