#!/bin/sh
# Runs one test headless with a preferences folder, a data folder and a
# runtime folder of its own, removed afterwards: a test never sees the
# player's files.
#
#   run-test.sh TEST [ARGS...]          offscreen, on a 1280 x 1024 desktop
#   run-test.sh --two-screens TEST ...  offscreen, on two such screens side
#                                       by side
#   run-test.sh --x11 [--wm] TEST ...   on a real X server (Xvfb) of its own,
#                                       with the openbox window manager when
#                                       --wm is given
set -eu
x11=false
wm=false
screens=offscreen-screen.json
while :; do
    case "${1:-}" in
    --x11) x11=true; shift ;;
    --two-screens) screens=offscreen-two-screens.json; shift ;;
    --wm) wm=true; shift ;;
    *) break ;;
    esac
done

here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvolen-test.XXXXXX")
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
mkdir -p "$dir/config" "$dir/data" "$dir/runtime"
chmod 700 "$dir/runtime"
export XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_RUNTIME_DIR="$dir/runtime"

if ! $x11; then
    export QT_QPA_PLATFORM="offscreen:configfile=$here/$screens"
    exec "$@"
fi

# libxkbcommon-x11 hands strndup a length-bounded buffer without a NUL, which
# is allowed but which AddressSanitizer's strict string checks report.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

# Xvfb picks a free display and writes its number once it accepts clients.
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
pids="$!"
read -r display <"$dir/display"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
if $wm; then
    HOME="$dir" openbox --sm-disable >"$dir/wm.log" 2>&1 &
    pids="$pids $!"
    # Qt looks for a window manager when it connects: the test starts once
    # openbox has announced itself on the root window.
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        if [ "$tries" -gt 600 ]; then
            cat "$dir/wm.log" >&2
            echo "openbox did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    # Tests that ask the window manager for something wait until it is done.
    export TARVOLEN_TEST_WINDOW_MANAGER=openbox
fi
"$@"
