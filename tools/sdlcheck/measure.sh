#!/usr/bin/env bash
# Prints figures of the real window backend under a virtual X server: how
# exact pauses are, how much CPU the game uses while it waits for a key, and
# the clicks as they reach the sound device (written to a file instead).
#
#   tools/sdlcheck/measure.sh BUILD_DIR
#
# Needs Xvfb, xdotool and awk; uses DISPLAY :97 for its own X server.
set -euo pipefail

build=${1:?usage: measure.sh BUILD_DIR}
check=$build/tools/sdlcheck/sdlcheck
[[ -x $check ]] || { echo "no $check: build the sdlcheck target first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
check_pid=""
cleanup() {
  [[ -n $check_pid ]] && kill "$check_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb :97 -screen 0 1280x960x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=:97
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" "$check" --delays >"$work/out.txt" 2>&1 &
check_pid=$!
xdotool search --sync --name "Video Poker" >/dev/null
sleep 3  # the pauses and the five clicks are over

ticks() { awk '{print $14 + $15}' "/proc/$check_pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
xdotool key Escape
wait "$check_pid" || true
check_pid=""

echo "== pauses"
grep '^delay' "$work/out.txt"
echo "== waiting for a key"
awk -v t=$((after - before)) -v hz="$hz" \
  'BEGIN { printf "CPU while idle: %.2f %% of one core over 10 s\n", 100 * t / hz / 10 }'
echo "== clicks (48000 samples a second)"
od -An -v -t d2 -w2 "$work/sound.raw" | awk '
  { s = $1 + 0
    if (s != 0 && !on) { on = 1; start = NR; flips = 0 }
    if (on && s != 0 && prev != 0 && s != prev) flips++
    if (s == 0 && on) { on = 0; n = NR - start
      printf "click at %7.1f ms: %.2f ms, %.0f Hz, amplitude %d\n", start / 48, n / 48, (flips + 1) / 2 / (n / 48000), peak
      count++ }
    if (s > peak) peak = s
    prev = s }
  END { printf "%d clicks\n", count }'
