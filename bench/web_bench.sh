#!/usr/bin/env bash
# Size and speed of the browser build: the download (wasm, JS and content bundle, as they
# are and as the .gz and .br copies scripts/serve-web sends) and the headless demo's wall
# time under node against the native runner, each the median of five runs taken in turns
# (native, node, native, ...) so that a change in the machine's load falls on both.
# Needs scripts/build and scripts/build-web. Prints figures; asserts nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
size() { stat -c %s "$1"; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1e6 }'; }
total=0; total_gz=0; total_br=0
printf '%-16s %12s %12s %12s\n' file bytes gzip brotli
for f in overrun.wasm overrun.js overrun.data; do
  s=$(size "build-web/$f")
  g=$(if [ -f "build-web/$f.gz" ]; then size "build-web/$f.gz"; else gzip -9 -c "build-web/$f" | wc -c; fi)
  b=$(if [ -f "build-web/$f.br" ]; then size "build-web/$f.br"; else echo 0; fi)
  total=$((total + s)); total_gz=$((total_gz + g)); total_br=$((total_br + b))
  printf '%-16s %12d %12d %12d\n' "$f" "$s" "$g" "$b"
done
printf '%-16s %12d %12d %12d\n' total "$total" "$total_gz" "$total_br"
echo "download: $(mb "$total") as it is (goal: at most 6 MB), $(mb "$total_gz") gzip, $(mb "$total_br") brotli (goal: at most 1.8 MB)"
# The inspector's page (?inspector=1) fetches its own code in place of the player's, and the same overrun.data.
if [ -f build-web/overrun-inspector.wasm ]; then
  itotal=0; itotal_br=0
  for f in overrun-inspector.wasm overrun-inspector.js overrun.data; do
    itotal=$((itotal + $(size "build-web/$f")))
    itotal_br=$((itotal_br + $(if [ -f "build-web/$f.br" ]; then size "build-web/$f.br"; else echo 0; fi)))
  done
  echo "the inspector's page (?inspector=1, not the player's): $(mb "$itotal") as it is, $(mb "$itotal_br") brotli"
fi

demo() {
  local store; store=$(mktemp -u)
  local start end
  start=$(date +%s.%N)
  "$@" --headless --store "$store" --script scripts/demo_level1.txt --state /dev/null >/dev/null 2>&1
  end=$(date +%s.%N)
  rm -f "$store" "$store-wal" "$store-shm"
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
median() { sort -n | sed -n 3p; }
natives=(); webs=()
for i in 1 2 3 4 5; do
  natives+=("$(demo build/app/overrun)")
  webs+=("$(demo scripts/run-web)")
done
native=$(printf '%s\n' "${natives[@]}" | median)
web=$(printf '%s\n' "${webs[@]}" | median)
# The demo's length, from a native run's final state.
store=$(mktemp -u)
frames=$(build/app/overrun --headless --store "$store" --script scripts/demo_level1.txt --state - 2>/dev/null |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["frame"])')
rm -f "$store" "$store-wal" "$store-shm"
echo "headless demo (level 1, $frames frames): native ${native} s, wasm under node ${web} s," \
  "ratio $(awk -v a="$native" -v b="$web" 'BEGIN { printf "%.2f", b / a }') (goal: at most 1.4)"
