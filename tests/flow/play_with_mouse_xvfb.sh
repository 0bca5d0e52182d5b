#!/bin/bash
# Plays a practice deal of tarnwick with the mouse in a virtual display:
#   tests/flow/play_with_mouse_xvfb.sh <build folder>
# Needs xvfb, xdotool and ImageMagick. The user plays all four seats (no computer cards are
# needed); each card is clicked where the select mark points, the table at the end of a trick.
set -u
if [ -z "${TW_INSIDE_XVFB:-}" ]; then
    build=$(cd "${1:?build folder}" && pwd)
    run=$(mktemp -d)
    mkdir -p "$run/bin"
    cp "$build/bin/tarnwick" "$build"/bin/terms_*.TXT "$run/bin/"
    ln -s "$build/card" "$run/card"
    printf '[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\nShowInfo=0\r\nShowHCPMode=1\r\nPlayerMode=3\r\nControlNorth=1\r\nControlSouth=1\r\nControlEast=1\r\nControlWest=1\r\n' >"$run/bin/TW.INI"
    TW_INSIDE_XVFB="$run" xvfb-run -a -s '-screen 0 1280x1024x24' "$0"
    status=$?
    rm -rf "$run"
    exit $status
fi

cd "$TW_INSIDE_XVFB/bin"
shot="$TW_INSIDE_XVFB/shot.png"
./tarnwick >/dev/null 2>&1 &
pid=$!
sleep 3
menu=19  # height of the menu bar: the table starts below it

# The welcome window's OK.
w=$(xdotool search --onlyvisible --name 'Welcome' | head -1)
eval "$(xdotool getwindowgeometry --shell "$w")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 300)) click 1
sleep 1
# NewSession > Practice > Automatic Deal.
xdotool mousemove 40 8 click 1; sleep 0.4
xdotool mousemove 70 30 click 1; sleep 0.4
xdotool mousemove 300 30; sleep 0.2; xdotool click 1; sleep 0.8
# Start Game; the 3NT button when the contract dialog comes; Start Play. A deal that is passed
# out shows its score box at once: close it and take the next deal.
xdotool mousemove 800 $((menu + 470)) click 1; sleep 1
for skip in 1 2 3 4 5 6 7; do
    s=$(xdotool search --onlyvisible --name '^Score$' | head -1)
    [ -z "$s" ] && break
    eval "$(xdotool getwindowgeometry --shell "$s")"
    xdotool mousemove $((X + 388)) $((Y + 260)) click 1; sleep 0.5
    xdotool mousemove 800 $((menu + 470)) click 1; sleep 1
done
d=$(xdotool search --onlyvisible --name 'Choose Contract' | head -1)
if [ -n "$d" ]; then
    eval "$(xdotool getwindowgeometry --shell "$d")"
    xdotool mousemove $((X + 30)) $((Y + 146)) click 1; sleep 0.8
fi
xdotool mousemove 800 $((menu + 470)) click 1; sleep 0.5

done=""
for step in $(seq 1 200); do
    if xdotool search --onlyvisible --name '^Score$' >/dev/null; then done=$step; break; fi
    import -window root -crop 892x670+0+0 "$shot"
    read -r mx my mw < <(convert "$shot" -fill black -fuzz 3% +opaque 'rgb(127,255,212)' -trim \
        -format '%X %Y %w' info: 2>/dev/null | tr -d '+')
    if [ -n "${mw:-}" ] && [ "$mw" -ge 3 ] && [ "$mw" -le 12 ]; then
        # The mark sits above a bottom card, below a top card, on a side card's corner.
        ty=$((my - menu))
        if [ $ty -gt 500 ]; then cx=$((mx + 5)); cy=$((my + 40))
        elif [ $ty -lt 112 ]; then cx=$((mx + 5)); cy=$((my - 30))
        else cx=$((mx + 6)); cy=$((my + 25)); fi
        xdotool mousemove $cx $cy click 1
    else
        xdotool mousemove 650 $((menu + 60)) click 1  # the table: the end of a trick
    fi
    sleep 0.15
done
[ -n "$done" ] && echo "the score box came after $done steps" || echo "no score box"

# Close the score box, then NewSession > Exit.
s=$(xdotool search --onlyvisible --name '^Score$' | head -1)
if [ -n "$s" ]; then
    eval "$(xdotool getwindowgeometry --shell "$s")"
    xdotool mousemove $((X + 388)) $((Y + 260)) click 1; sleep 0.5
fi
xdotool mousemove 40 8 click 1; sleep 0.4
xdotool mousemove 40 99 click 1; sleep 1
if kill -0 $pid 2>/dev/null; then echo "tarnwick still runs"; kill $pid; exit 1; fi
[ "$(cat AUTOSTOP.FLG)" = $'STOP\r' ] && echo "AUTOSTOP.FLG written" || { echo "no AUTOSTOP.FLG"; exit 1; }
[ -n "$done" ]
