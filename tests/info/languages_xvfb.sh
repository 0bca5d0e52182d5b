#!/bin/bash
# Starts tarnwick in a virtual display in each of its six languages, loads a deal that South
# declares, plays into it and opens the help window and the language dialog, taking a screenshot
# of each; in English it then switches to Simplified Chinese in the middle of the deal:
#   tests/info/languages_xvfb.sh <build folder> [folder for the screenshots]
# Needs xvfb, xdotool and ImageMagick. The screenshots are to be looked at: every text in its
# language, in full, with no missing glyph.
set -u
if [ -z "${TW_INSIDE_XVFB:-}" ]; then
    build=$(cd "${1:?build folder}" && pwd)
    shots=$(mkdir -p "${2:-/tmp/tw-language-shots}" && cd "${2:-/tmp/tw-language-shots}" && pwd)
    TW_BUILD="$build" TW_SHOTS="$shots" TW_INSIDE_XVFB=1 xvfb-run -a -s '-screen 0 1280x1024x24' "$0"
    exit $?
fi

menu=19
failures=0
main() { xdotool search --onlyvisible --name '^Lumen Tarnwick$' | head -1; }
key() { xdotool windowfocus --sync "$(main)" key "$@"; sleep 0.4; }
# The visible window that is not the main window (a dialog in front), if any.
other() { for w in $(xdotool search --onlyvisible --name '.'); do [ "$w" != "$(main)" ] && echo "$w" && return; done; }
shot() { import -window root "$TW_SHOTS/$1.png"; }
# The main window alone.
shot_main() {
    eval "$(xdotool getwindowgeometry --shell "$(main)")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$TW_SHOTS/$1.png"
}
fail() { echo "$1: $2"; failures=$((failures + 1)); }
# Answers a question in front (a computer's claim) and closes the score box it may bring.
settle() { for i in 1 2 3; do [ -n "$(other)" ] && xdotool key Return && sleep 0.8; done; }

# language notation code, then the menu letters: new session, practice, load hand from file,
# help, rules, options, language, about, contract bridge software.
while read -r language notation code n p l h r o g b c; do
    run=$(mktemp -d)
    mkdir -p "$run/bin" "$run/MyHands"
    cp "$TW_BUILD/bin/tarnwick" "$TW_BUILD"/bin/terms_*.TXT "$TW_BUILD"/bin/help_*.htm "$run/bin/"
    ln -s "$TW_BUILD/card" "$run/card"
    printf '[Tarnwick]\r\nLanguage=%s\r\nSymbolNo=%s\r\nShowInfo=0\r\nPlayLevel=1\r\nShowHCPMode=1\r\n' \
        "$language" "$notation" >"$run/bin/TW.INI"
    # South, with 18 of the 30 points of North-South, declares.
    {
        printf '         1              N\r\n       *\r\n'
        printf '       *South           West            North           East\r\n'
        printf '        %-16s%-16s%-16s%-16s\r\n' AK5 QJ8 T9763 42
        printf '        %-16s%-16s%-16s%-16s\r\n' AQJ4 T9752 K8 63
        printf '        %-16s%-16s%-16s%-16s\r\n' K73 Q9 A52 JT864
        printf '        %-16s%-16s%-16s%-16s\r\n' J62 A85 KQ4 T973
    } >"$run/MyHands/deal.hnd"
    (cd "$run/bin" && exec ./tarnwick >/dev/null 2>&1) &
    pid=$!
    sleep 3
    shot "welcome_$code"
    xdotool key Return; sleep 1
    [ -n "$(main)" ] || { fail "$code" "no main window"; kill $pid; continue; }

    # NewSession > Practice > Load Hand From File..., then Start Game: South names 3NT.
    key "alt+$n"; key "$p"; key "$l"; sleep 1
    xdotool type --delay 20 "$run/MyHands/deal.hnd"; sleep 0.5; xdotool key Escape Return; sleep 1
    xdotool mousemove 800 $((menu + 470)) click 1; sleep 1.5
    named=""
    d=$(other)
    if [ -n "$d" ]; then
        shot "dialog_$code"
        eval "$(xdotool getwindowgeometry --shell "$d")"
        xdotool mousemove $((X + 30)) $((Y + 146)) click 1; sleep 1
        [ -z "$(other)" ] && named=1
    fi
    [ -n "$named" ] || fail "$code" "no contract named"
    xdotool mousemove 800 $((menu + 470)) click 1; sleep 1
    for i in 1 2 3 4 5 6; do key Return; sleep 0.6; done
    shot_main "table_$code"
    settle

    # The rules in the help window, then its Close button.
    key "alt+$h"; key "$r"; sleep 1.5
    [ -n "$(other)" ] || fail "$code" "no help window"
    shot "help_$code"
    xdotool mousemove 325 427 click 1; sleep 0.5
    settle

    # Help > About, then Help > Contract Bridge Software (in Japanese a chapter of the help).
    key "alt+$h"; key "$b"; sleep 1
    [ -n "$(other)" ] || fail "$code" "no About window"
    shot "about_$code"
    settle
    key "alt+$h"; key "$c"; sleep 1.5
    [ -n "$(other)" ] || fail "$code" "no Contract Bridge Software window"
    shot "software_$code"
    if [ "$code" = jp ]; then xdotool mousemove 325 427 click 1; sleep 0.5; fi
    settle

    # Options > Language...
    key "alt+$o"; key "$g"; sleep 1
    l=$(xdotool search --onlyvisible --name '^Language$' | head -1)
    if [ -z "$l" ]; then
        fail "$code" "no language dialog"
    else
        eval "$(xdotool getwindowgeometry --shell "$l")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$TW_SHOTS/language_$code.png"
        if [ "$code" = en ]; then
            # The notation tab, then Simplified Chinese in the middle of the deal.
            xdotool key ctrl+Tab; sleep 0.5
            import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$TW_SHOTS/language_notation.png"
            xdotool key ctrl+Tab; sleep 0.3
            xdotool mousemove $((X + 30)) $((Y + 142)) click 1; sleep 0.3
            xdotool key Return; sleep 1.5
            shot_main "table_en_switched_to_sc"
        else
            xdotool key Escape; sleep 0.5
        fi
    fi
    kill -0 $pid 2>/dev/null || fail "$code" "tarnwick ended"
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    rm -rf "$run"
done <<'EOF'
0 0 en n p l h r o g a c
1 10 jp n p l h r o g a c
2 1 fr n e c a r r l p l
3 8 sc n p l h r o g a c
4 9 tc n p l h r o g a c
5 5 sp n p c u r o i a s
EOF
echo "screenshots in $TW_SHOTS"
[ $failures -eq 0 ]
