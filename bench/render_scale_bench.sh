#!/usr/bin/env bash
# The window's frame at a phone's landscape 2340x1080 against 1280x720, level 1 with the
# fire held (bench/window_fire_held.txt), under an Xvfb of its own on this machine's
# software GL: with the automatic render scale at each frame-rate cap's budget, and at
# 100 % (the whole frame at full resolution) and 50 % (Auto's floor) for comparison. The runs go in turns, the
# small window and the large one, so a change in the machine's load falls on both.
# Prints the working time's median (the frame without the cap's sleep), the scale Auto
# ended at, and the ratio; then the processor time a frame of all the process's threads
# (the software rasteriser's among them) and its ratio, which swings far less with the
# machine's load than the wall time does. On a shared machine the load swings between runs: ROUNDS pairs
# of each row are run in turns, and the row's last column is the median of their ratios.
# Needs scripts/build and Xvfb. Prints figures; asserts nothing.
#   bench/render_scale_bench.sh [FRAMES] [ROUNDS]   (defaults 600 and 1)
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-600}"
rounds="${2:-1}"
exe=build/app/overrun
dir="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
# -displayfd: the server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 2340x1080x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$dir/display")"

# One window run: the store holds the cap; prints "p50 scale cpu".
run() {
  local size="$1" scale="$2" cap="$3" store="$dir/store-$1-$2-$3.db"
  "$exe" --headless --store "$store" --script <(printf 'store int SettingsFrameRateCap %s\nwait 1\n' "$cap") >/dev/null 2>&1
  "$exe" --scene Scene3 --level 1 --frames "$frames" --size "$size" --dpi 403 --render-scale "$scale" --store "$store" \
    --input-script bench/window_fire_held.txt 2>/dev/null |
    awk '/^working time/ { p = $9 } /^processor time a frame/ { c = $7 } /^render scale at the end/ { s = $6 }
      END { print p, s, c }'
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-12s %-8s %18s %18s %7s %12s %12s %7s\n' "render scale" "cap" "1280x720 p50 ms" "2340x1080 p50 ms" ratio \
  "1280x720 cpu" "2340x1080 cpu" ratio
for setting in "auto 30" "auto 60" "100 60" "50 60"; do
  read -r scale cap <<<"$setting"
  ratios=()
  cpu_ratios=()
  for _ in $(seq "$rounds"); do
    read -r small small_scale small_cpu <<<"$(run 1280x720 "$scale" "$cap")"
    read -r large large_scale large_cpu <<<"$(run 2340x1080 "$scale" "$cap")"
    ratio="$(awk -v a="$small" -v b="$large" 'BEGIN { printf "%.2f", b / a }')"
    ratios+=("$ratio")
    cpu_ratios+=("$(awk -v a="$small_cpu" -v b="$large_cpu" 'BEGIN { printf "%.2f", b / a }')")
    printf '%-12s %-8s %11s (%3s%%) %11s (%3s%%) %7s %12s %12s %7s\n' "$scale" "$cap fps" "$small" "$small_scale" \
      "$large" "$large_scale" "$ratio" "$small_cpu" "$large_cpu" "${cpu_ratios[-1]}"
  done
  if [ "$rounds" -gt 1 ]; then
    printf '%-12s %-8s %37s %7s %25s %7s\n' "$scale" "$cap fps" "median of $rounds" "$(median "${ratios[@]}")" \
      "median of $rounds" "$(median "${cpu_ratios[@]}")"
  fi
done
echo "goal: 2340x1080 / 1280x720 at most 1.15 with the automatic render scale"
