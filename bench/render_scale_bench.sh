#!/usr/bin/env bash
# The window's frame at a phone's landscape 2340x1080 against 1280x720, level 1 with the
# fire held (bench/window_fire_held.txt), under an Xvfb of its own on this machine's
# software GL: with the automatic render scale at each frame-rate cap's budget, and at
# 100 % (the whole frame at full resolution) and 50 % (Auto's floor) for comparison. The runs go in turns, the
# small window and the large one, so a change in the machine's load falls on both.
# Prints the working time's median (the frame without the cap's sleep), the scale Auto
# ended at, and the ratio. Needs scripts/build and Xvfb. Prints figures; asserts nothing.
#   bench/render_scale_bench.sh [FRAMES]   (default 600)
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-600}"
exe=build/app/overrun
dir="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
# -displayfd: the server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 2340x1080x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$dir/display")"

# One window run: the store holds the cap; prints "p50 scale".
run() {
  local size="$1" scale="$2" cap="$3" store="$dir/store-$1-$2-$3.db"
  "$exe" --headless --store "$store" --script <(printf 'store int SettingsFrameRateCap %s\nwait 1\n' "$cap") >/dev/null 2>&1
  "$exe" --scene Scene3 --level 1 --frames "$frames" --size "$size" --dpi 403 --render-scale "$scale" --store "$store" \
    --input-script bench/window_fire_held.txt 2>/dev/null |
    awk '/^working time/ { p = $9 } /^render scale at the end/ { s = $6 } END { print p, s }'
}

printf '%-22s %-10s %18s %18s %8s\n' "render scale" "cap" "1280x720 p50 ms" "2340x1080 p50 ms" ratio
for setting in "auto 30" "auto 60" "100 60" "50 60"; do
  read -r scale cap <<<"$setting"
  read -r small small_scale <<<"$(run 1280x720 "$scale" "$cap")"
  read -r large large_scale <<<"$(run 2340x1080 "$scale" "$cap")"
  printf '%-22s %-10s %12s (%3s%%) %12s (%3s%%) %8s\n' "$scale" "$cap fps" "$small" "$small_scale" "$large" "$large_scale" \
    "$(awk -v a="$small" -v b="$large" 'BEGIN { printf "%.2f", b / a }')"
done
echo "goal: 2340x1080 / 1280x720 at most 1.15 with the automatic render scale"
