#!/bin/bash
# Installs the build into a temporary prefix and runs the installed programs as a user who may
# not write there: tarnwick starts in a virtual display with the settings, texts and pictures it
# finds from the installed tree, and plays a team match whose closed room the installed twauto
# plays; every file they write goes to the per-user folders.
#   tests/install/install_xvfb.sh <build folder>
# Needs xvfb and xdotool; as root the programs run as the user nobody (setpriv).
set -u
fail() { echo "install test: $*" >&2; exit 1; }

if [ -z "${TW_INSIDE_XVFB:-}" ]; then
    build=$(cd "${1:?build folder}" && pwd)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    prefix="$work/prefix"
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }

    # The layout.
    for f in bin/tarnwick bin/twauto share/tarnwick/terms_en.TXT share/tarnwick/terms_jp.TXT \
             share/tarnwick/terms_ud.TXT share/tarnwick/help_jp.htm \
             share/tarnwick/tarnwick.png share/tarnwick/card/Card2sca.bmp share/tarnwick/card/Back01v1.bmp \
             share/applications/tarnwick.desktop share/icons/hicolor/48x48/apps/tarnwick.png \
             share/icons/hicolor/256x256/apps/tarnwick.png; do
        [ -e "$prefix/$f" ] || fail "$f is not installed"
    done
    grep -qx "Exec=$prefix/bin/tarnwick" "$prefix/share/applications/tarnwick.desktop" || fail "desktop entry: Exec"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$prefix/share/applications/tarnwick.desktop" || fail "desktop entry does not validate"
    fi

    # The user: English texts from a settings file in the per-user configuration folder.
    home="$work/home"
    mkdir -p "$home/config/tarnwick" "$home/data" "$home/runtime"
    printf '[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\nShowInfo=0\r\nPlayLevel=1\r\n' >"$home/config/tarnwick/TW.INI"
    user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody "$home"
        user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    else
        chmod -R a-w "$prefix"
    fi
    chmod 700 "$home/runtime"
    "${user[@]}" env -u DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home/runtime" TW_PREFIX="$prefix" TW_INSIDE_XVFB=1 \
        xvfb-run -a -s '-screen 0 1280x1024x24' "$0"
    status=$?
    [ "$(id -u)" -eq 0 ] || chmod -R u+w "$prefix"
    exit $status
fi

# Inside the virtual display, as the user.
prefix="$TW_PREFIX"
files="$XDG_DATA_HOME/tarnwick"
untouched() { [ "$(ls "$prefix/bin")" = "$(printf 'tarnwick\ntwauto')" ] || fail "files written into $prefix/bin: $(ls "$prefix/bin")"; }

# 1. tarnwick, started from elsewhere: the English welcome window proves it read the settings
# file in the configuration folder and the language file in share/tarnwick; the table window
# proves the card pictures were found. Closing it leaves AUTOSTOP.FLG in the user's folder.
cd /
"$prefix/bin/tarnwick" >/dev/null 2>&1 &
pid=$!
# The first visible window whose title matches, waiting up to a minute while tarnwick runs.
window() {
    for _ in $(seq 1 120); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        kill -0 $pid 2>/dev/null || return 1
        sleep 0.5
    done
    return 1
}
welcome=$(window '^Welcome') || { kill $pid 2>/dev/null; fail "no English welcome window"; }
xdotool windowfocus --sync "$welcome" key Return
main=$(window '^Lumen Tarnwick') || { kill $pid 2>/dev/null; fail "no table window (pictures missing?)"; }
xdotool windowfocus --sync "$main" key alt+n; sleep 0.4; xdotool key x
for _ in $(seq 1 20); do kill -0 $pid 2>/dev/null || break; sleep 0.5; done
kill -0 $pid 2>/dev/null && { kill $pid; fail "tarnwick did not close"; }
[ -f "$files/AUTOSTOP.FLG" ] || fail "no AUTOSTOP.FLG in $files"
untouched

# 2. A team match of two deals from a hand file: tarnwick writes CLOSED.HND into the user's
# folder and starts the installed twauto beside it, working there; the results it reads back
# go into LASTSESS.2LG when it closes.
rm -f "$files/AUTOSTOP.FLG"
caption='       *South           West            North           East\r\n'
rows='        AK5             QJ8             T9763           42              \r\n        AKQJ            T98             765             432             \r\n        AKQ             JT98            765             432             \r\n        AKQ             JT9             87              65432           \r\n'
printf "         1              N\r\n       *\r\n$caption$rows       *\r\n         2              E\r\n       *\r\n$caption$rows" >"$HOME/two.hnd"
"$prefix/bin/tarnwick" >/dev/null 2>&1 &
pid=$!
welcome=$(window '^Welcome') || { kill $pid 2>/dev/null; fail "no welcome window at the second start"; }
xdotool windowfocus --sync "$welcome" key Return
main=$(window '^Lumen Tarnwick') || { kill $pid 2>/dev/null; fail "no table window at the second start"; }
# New Session > Team Match > Load Hand From File..., the file's path, Return.
xdotool windowfocus --sync "$main" key alt+n; sleep 0.4; xdotool key t; sleep 0.4; xdotool key l
dialog=$(window '^Load Hand From File') || { kill $pid 2>/dev/null; fail "no hand-file dialog"; }
xdotool windowfocus --sync "$dialog" type --delay 10 "$HOME/two.hnd"
xdotool key Return
# twauto, a child of tarnwick, runs the installed program in the user's folder.
auto=""
for _ in $(seq 1 100); do
    auto=$(pgrep -P $pid -x twauto | head -1)
    [ -n "$auto" ] && break
    sleep 0.1
done
[ -n "$auto" ] || { kill $pid 2>/dev/null; fail "tarnwick started no twauto"; }
[ "$(readlink "/proc/$auto/exe")" = "$prefix/bin/twauto" ] || fail "twauto runs from $(readlink "/proc/$auto/exe")"
[ "$(readlink "/proc/$auto/cwd")" = "${files%/}" ] || fail "twauto works in $(readlink "/proc/$auto/cwd")"
for _ in $(seq 1 1200); do kill -0 "$auto" 2>/dev/null || break; sleep 0.1; done
kill -0 "$auto" 2>/dev/null && { kill $pid; fail "twauto did not finish the two deals"; }
for n in 1 2; do
    [ "$(sed -n 2p "$files/AUTORSLT.B$n" | cut -c1-4 | tr -d ' ')" != "" ] || fail "no result line in AUTORSLT.B$n"
done
[ -s "$files/CLOSED.REC" ] || fail "no CLOSED.REC"
# Closing asks nothing (the closed room is done) and saves the match with its results.
# Without a window manager the table window may not have its focus back from the file dialog
# at once: New Session > Exit is tried again until the program has gone.
for _ in 1 2 3 4; do
    xdotool windowfocus --sync "$main" 2>/dev/null; sleep 0.3
    xdotool key Escape; sleep 0.2; xdotool key alt+n; sleep 0.4; xdotool key x
    for _ in $(seq 1 8); do kill -0 $pid 2>/dev/null || break; sleep 0.5; done
    kill -0 $pid 2>/dev/null || break
done
kill -0 $pid 2>/dev/null && { kill $pid; fail "tarnwick did not close after the match"; }
[ "$(head -1 "$files/LASTSESS.2LG" | cut -c1-2)" = " 2" ] || fail "no LASTSESS.2LG of two deals in $files"
for n in 1 2; do
    closed=$(sed -n "$((n + 1))p" "$files/LASTSESS.2LG" | cut -c21-24)
    [ "$closed" = "$(sed -n 2p "$files/AUTORSLT.B$n" | cut -c1-4)" ] ||
        fail "deal $n: LASTSESS.2LG has closed room \"$closed\", twauto wrote \"$(sed -n 2p "$files/AUTORSLT.B$n" | cut -c1-4)\""
done
untouched
echo "install test: installed tree runs; user files in $files"
