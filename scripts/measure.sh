#!/usr/bin/env bash
# Start-up time and peak memory of the two programs, on the built tree:
#
#   scripts/measure.sh [runs, default 5] [build folder, default build]
#
# - tarnwick start-up: from the start of the process to its main window on the screen, in a
#   virtual display. The welcome window is answered as soon as it shows; the time it waits for
#   that answer is left out. Median of the runs.
# - tarnwick memory: peak resident memory (VmHWM) through the first deal of
#   bench/data/eight_deals.hnd, loaded from the menu and played at level 3 by the computer at
#   every seat (multi-control with no seat).
# - twauto memory: peak resident memory over the eight deals of that file at level 3, the way
#   tarnwick starts it for a team match.
# Needs xvfb, xauth and xdotool (installed when missing). Each program runs in a temporary copy
# of the runnable tree.
set -euo pipefail

if [ -z "${TW_INSIDE_XVFB:-}" ]; then
  source "$(dirname "$0")/setup.sh"
  runs="${1:-5}"
  build="$(cd "${2:-$TW_BUILD}" && pwd)"
  TW_PACKAGES=(xvfb xauth xdotool)
  tw_install_packages
  for f in tarnwick twauto; do
    [ -x "$build/bin/$f" ] || { echo "no $build/bin/$f: build first" >&2; exit 2; }
  done
  tree="$(mktemp -d)"
  trap 'rm -rf "$tree"' EXIT
  mkdir -p "$tree/bin" "$tree/MyHands"
  cp "$build/bin/tarnwick" "$build/bin/twauto" "$build"/bin/terms_*.TXT "$tree/bin/"
  ln -s "$build/card" "$tree/card"
  cp "$TW_ROOT/bench/data/eight_deals.hnd" "$tree/MyHands/eight.hnd"
  TW_RUNS="$runs" TW_INSIDE_XVFB="$tree" xvfb-run -a -s '-screen 0 1280x1024x24' "$0"
  exit $?
fi

bin="$TW_INSIDE_XVFB/bin"
cd "$bin"
now() { date +%s%3N; }
# Waits up to $2 seconds for a visible window whose name matches $1; prints its id.
await() {
  local until=$(( $(now) + ${2:-20} * 1000 )) id
  while [ "$(now)" -lt "$until" ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.01
  done
  return 1
}
settings() { printf '[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\nShowInfo=0\r\n%s' "$1" >TW.INI; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# ---- Start-up time
settings ''
times=()
for run in $(seq 1 "$TW_RUNS"); do
  t0=$(now)
  ./tarnwick >/dev/null 2>&1 &
  pid=$!
  await '^Welcome$' >/dev/null || { echo "no welcome window"; kill $pid; exit 1; }
  t1=$(now)
  xdotool key Return
  t2=$(now)
  await '^Lumen Tarnwick$' >/dev/null || { echo "no main window"; kill $pid; exit 1; }
  t3=$(now)
  kill $pid; wait $pid 2>/dev/null || true
  times+=($(( t1 - t0 + t3 - t2 )))
  echo "start-up run $run: $(( t1 - t0 )) ms to the welcome window, $(( t3 - t2 )) ms from its answer to the main window"
done
startup=$(printf '%s\n' "${times[@]}" | median)

# ---- tarnwick through one deal at level 3, the computer at every seat
settings $'PlayLevel=3\r\nPlayerMode=0\r\nControlNorth=0\r\nControlSouth=0\r\nControlEast=0\r\nControlWest=0\r\n'
./tarnwick >/dev/null 2>&1 &
pid=$!
await '^Welcome$' >/dev/null && xdotool key Return
main=$(await '^Lumen Tarnwick$') || { echo "no main window"; kill $pid; exit 1; }
menu=19  # the menu bar; the table's buttons lie below it
key() { xdotool windowfocus --sync "$main" key "$@"; sleep 0.3; }
key alt+n; key p; key l
await 'Load Hand From File' >/dev/null || { echo "no hand-file dialog"; kill $pid; exit 1; }
xdotool type --delay 20 "$TW_INSIDE_XVFB/MyHands/eight.hnd"; sleep 0.5; xdotool key Escape Return; sleep 1
t0=$(now)
xdotool mousemove 800 $((menu + 470)) click 1  # Start Game
contract=$(await '^Contract$' 30) || { echo "no contract window"; kill $pid; exit 1; }
xdotool windowfocus --sync "$contract" key Return; sleep 0.5
xdotool mousemove 800 $((menu + 470)) click 1  # Start Play
# The computer plays every card; each finished trick waits for Continue (in the place of Start
# Play); a claim of the computer's declarer is accepted.
until xdotool search --onlyvisible --name '^Score$' >/dev/null 2>&1; do
  kill -0 $pid 2>/dev/null || { echo "tarnwick ended during the deal"; exit 1; }
  if box=$(xdotool search --onlyvisible --name '^(Confirmation|Information)$' 2>/dev/null | head -1) && [ -n "$box" ]; then
    xdotool windowfocus --sync "$box" key Return
  else
    xdotool mousemove 800 $((menu + 470)) click 1
  fi
  sleep 0.5
done
deal_s=$(( ($(now) - t0) / 1000 ))
tarnwick_kb=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
kill $pid; wait $pid 2>/dev/null || true

# ---- twauto over eight deals at level 3
settings ''
cp "$TW_INSIDE_XVFB/MyHands/eight.hnd" CLOSED.HND
t0=$(now)
twauto_kb=$(/usr/bin/time -f '%M' ./twauto 3 1 0 2>&1 >/dev/null | tail -1)
twauto_s=$(( ($(now) - t0) / 1000 ))
played=$(ls AUTORSLT.B* 2>/dev/null | wc -l)

echo
echo "tarnwick start-up: median $startup ms over $TW_RUNS runs (${times[*]} ms)"
echo "tarnwick peak memory through one deal at level 3: $(( tarnwick_kb / 1024 )) MB ($tarnwick_kb kB; the deal took $deal_s s)"
echo "twauto peak memory over 8 deals at level 3: $(( twauto_kb / 1024 )) MB ($twauto_kb kB; $played result files in $twauto_s s)"
