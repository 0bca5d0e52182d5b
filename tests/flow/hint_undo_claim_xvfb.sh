#!/bin/bash
# Plays a practice deal of tarnwick in a virtual display with the keyboard, asking for a hint,
# taking a trick back and claiming:
#   tests/flow/hint_undo_claim_xvfb.sh <build folder> [folder for the screenshots]
# The deal is loaded from a hand file through "Load Hand From File..."; South declares 3NT and
# the computer defends at level 1. Needs xvfb, xdotool and ImageMagick.
set -u
if [ -z "${TW_INSIDE_XVFB:-}" ]; then
    build=$(cd "${1:?build folder}" && pwd)
    shots=$(mkdir -p "${2:-/tmp/tw-shots}" && cd "${2:-/tmp/tw-shots}" && pwd)
    run=$(mktemp -d)
    mkdir -p "$run/bin" "$run/MyHands"
    cp "$build/bin/tarnwick" "$build"/bin/terms_*.TXT "$run/bin/"
    ln -s "$build/card" "$run/card"
    printf '[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\nShowInfo=0\r\nPlayLevel=1\r\nShowHCPMode=1\r\n' >"$run/bin/TW.INI"
    # West holds the ace of spades; South has the top cards of the other suits.
    {
        printf '         7              N\r\n       *\r\n'
        printf '       *South           West            North           East\r\n'
        printf '        %-16s%-16s%-16s%-16s\r\n' - A KQJT98765432 -
        printf '        %-16s%-16s%-16s%-16s\r\n' AKQJT - - 98765432
        printf '        %-16s%-16s%-16s%-16s\r\n' AKQJ 5432 - T9876
        printf '        %-16s%-16s%-16s%-16s\r\n' AKQJ T9876543 2 -
    } >"$run/MyHands/practice.hnd"
    TW_SHOTS="$shots" TW_INSIDE_XVFB="$run" xvfb-run -a -s '-screen 0 1280x1024x24' "$0"
    status=$?
    rm -rf "$run"
    exit $status
fi

cd "$TW_INSIDE_XVFB/bin"
./tarnwick >/dev/null 2>&1 &
pid=$!
sleep 3
menu=19
shot() { import -window root -crop 900x700+0+0 "$TW_SHOTS/$1.png"; }
main() { xdotool search --onlyvisible --name '^Lumen Tarnwick$' | head -1; }
key() { xdotool windowfocus --sync "$(main)" key "$@"; sleep 0.3; }
visible() { xdotool search --onlyvisible --name "$1" >/dev/null; }
# A message box or question in front: its text is in the screenshot; Enter closes it.
close_box() { if visible '^(Information|Confirmation)$'; then shot "$1"; xdotool key Return; sleep 0.4; return 0; fi; return 1; }

# The welcome window's OK, then NewSession > Practice > Load Hand From File...
xdotool key Return; sleep 1
key alt+n; key p; key l; sleep 1
visible 'Load Hand From File' || { echo "no hand-file dialog"; kill $pid; exit 1; }
xdotool type --delay 20 "$TW_INSIDE_XVFB/MyHands/practice.hnd"; sleep 0.5; xdotool key Escape Return; sleep 1
shot loaded
# Start Game, 3NT in the contract dialog, Start Play.
xdotool mousemove 800 $((menu + 470)) click 1; sleep 1
d=$(xdotool search --onlyvisible --name 'Choose Contract' | head -1)
[ -n "$d" ] || { echo "no contract dialog"; kill $pid; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$d")"
xdotool mousemove $((X + 30)) $((Y + 146)) click 1; sleep 0.8
xdotool mousemove 800 $((menu + 470)) click 1; sleep 1
shot deal_7_started

refused=""; hinted=""; undone=""; claimed=""; done=""
for step in $(seq 1 150); do
    if visible '^Score$'; then done=$step; break; fi
    if [ -z "$refused" ] && [ $step -ge 2 ]; then
        # Early in the deal the defenders' ace is still out: the engine refuses the claim.
        key F2; sleep 0.6
        if close_box claim_refused; then refused=$step; else key Return; fi
    elif [ -z "$hinted" ] && [ $step -ge 6 ]; then
        key ctrl+h; sleep 1
        if close_box hint; then hinted=$step; shot after_hint; else key Return; fi
    elif [ -z "$undone" ] && [ $step -ge 14 ]; then
        shot before_undo
        key ctrl+u; sleep 1; undone=$step
        shot after_undo
    elif [ -z "$claimed" ] && [ $step -ge 20 ]; then
        key F2; sleep 0.6
        if close_box "claim_$step"; then key Return
        elif sleep 0.5 && visible '^Score$'; then claimed=$step; shot claimed
        else key Return; fi
    else
        key Return  # the marked card, or the end of the trick
    fi
done
shot end
echo "claim refused at step ${refused:-never}, hint at step ${hinted:-never}, undo at step ${undone:-never}, claim at step ${claimed:-never}, score box at step ${done:-never}"
s=$(xdotool search --onlyvisible --name '^Score$' | head -1)
[ -n "$s" ] && xdotool windowclose "$s" 2>/dev/null
key alt+n; key x; sleep 1
if kill -0 $pid 2>/dev/null; then echo "tarnwick still runs"; kill $pid; exit 1; fi
[ -n "$refused" ] && [ -n "$hinted" ] && [ -n "$undone" ] && [ -n "$claimed" ] && [ -n "$done" ]
