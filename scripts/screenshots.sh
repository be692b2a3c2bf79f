#!/bin/sh
# Makes the screenshots in docs/ from the build: the main window a second into
# a Fast round, and the Statistics window on a made-up history of 120 rounds,
# in English; its views of every click on a made-up history of two months, in
# English and German; then the field at 250 % and 400 % disc size, in the colour-safe
# palette and paused, and the Settings dialog in English and German. Runs the game on a private X server with a window manager, in
# folders of its own, so the player's preferences, scores and history are
# never touched.
#
#   scripts/screenshots.sh [output folder]
#
# The output folder is docs/ by default. Needs build/tarvolen (./build.sh run,
# or cmake --build build).
set -eu
cd "$(dirname "$0")/.."

out=${1:-docs}
game=$PWD/build/tarvolen
[ -x "$game" ] || { echo "build/tarvolen is missing: build it first" >&2; exit 1; }

./scripts/install-deps.sh xdotool imagemagick

work=$(mktemp -d)
display=:$((90 + $$ % 100))
cleanup() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/tarvolen" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Fast, sound off, the window near the screen's top left.
printf '#Window1Position 40,40\r\n#MySpeed Fast\r\n#Sound False\r\n' >"$XDG_CONFIG_HOME/tarvolen.txt"

# Three weeks of practice: Fast rounds that improve, a few Medium and Slow
# ones. The scores follow the game's rules: a disc's points times the speed's
# factor, 10 off for each miss, and a bonus per second left on a cleared field.
awk 'BEGIN {
    srand(7)
    print "ended,speed,end,score,bonus,seconds,black,blue,green,yellow,red,misses,accuracy,mean_gap_ms,shortest_gap_ms"
    split("12 14 16 18 20", points, " ")
    for (round = 0; round < 120; round++) {
        speed = "Fast"; factor = 50; bonus = 500
        if (round % 10 == 3) { speed = "Medium"; factor = 25; bonus = 250 }
        if (round % 20 == 7) { speed = "Slow"; factor = 10; bonus = 100 }
        skill = round / 120
        score = 0; hitsAll = 0; line = ""
        for (colour = 1; colour <= 5; colour++) {
            # Bigger discs are easier: black is hit most often, red least.
            hits = int(4 * (0.5 + 0.6 * skill) * (1.1 - colour * 0.06) + rand() * 1.6)
            if (hits > 4) hits = 4
            hitsAll += hits; score += hits * points[colour] * factor
            line = line "," hits
        }
        misses = int((1 - skill) * 8 + rand() * 4)
        seconds = 60; end = "clock"; extra = 0
        if (hitsAll == 20) { end = "cleared"; seconds = 40 + int(rand() * 18); extra = (60 - seconds) * bonus }
        score += extra - 10 * misses
        clicks = hitsAll + misses
        accuracy = clicks ? sprintf("%.1f", 100 * hitsAll / clicks) : ""
        gap = hitsAll > 1 ? int(seconds * 1000 / hitsAll) : ""
        shortest = hitsAll > 1 ? int(gap / 3) : ""
        day = 1 + int(round / 6); minute = 9 * (round % 6); hour = 17 + int(minute / 60); minute %= 60
        printf "2026-11-%02dT%02d:%02d:00+01:00,%s,%s,%d,%d,%d%s,%d,%s,%s,%s\n", \
            day, hour, minute, speed, end, score, extra, seconds, line, misses, accuracy, gap, shortest
    }
}' >"$XDG_DATA_HOME/tarvolen/rounds.csv"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!
# A window mapped before the window manager runs stays unmanaged.
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

LANGUAGE=en LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
game_pid=$!
main=$(xdotool search --sync --onlyvisible --class tarvolen | head -n 1)
sleep 1

# Start a round with the Start button's key (it has the focus) and let the
# discs spread out; the same key then presses Stop.
xdotool windowactivate --sync "$main" key Return
sleep 1
import -window "$main" "$out/tarvolen.png"
xdotool key --window "$main" Return
sleep 0.5

# The Statistics window, the last item of the High Scores menu, whose title
# sits at x 170 of the English menu bar. Its first opening brings rounds.csv
# into the history and says so once; the second shows the window as a
# player sees it every day.
open_statistics() {
    xdotool mousemove --window "$main" 170 8 click 1
    sleep 0.5
    xdotool key Up Return
    statistics=$(xdotool search --sync --onlyvisible --name '^Tarvolen Statistics$' | head -n 1)
    sleep 1
}
open_statistics
xdotool key Escape
sleep 0.5
open_statistics
import -window "$statistics" "$out/statistics.png"
# Its Days tab, the last of the tabs, at x 389 of the English tab bar.
xdotool mousemove --window "$statistics" 389 50 click 1
sleep 1
import -window "$statistics" "$out/statistics-days.png"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=

# The insight views, in English and in German, on a history with every click:
# two months of rounds by the insight tests' simulated player, made by
# tarvolen_demo_history. Each view is a tab of the Statistics window, reached
# with Ctrl+Tab from the score chart of its Scores tab; the High Scores menu's
# title sits at x 170 of the English menu bar and at x 205 of the German one.
demo=$PWD/build/tarvolen_demo_history
[ -x "$demo" ] || cmake --build build --target tarvolen_demo_history >/dev/null
for language in en de; do
    case $language in en) menu_x=170 ;; de) menu_x=205 ;; esac
    XDG_DATA_HOME="$work/demo-$language" "$demo" >/dev/null
    XDG_DATA_HOME="$work/demo-$language" LANGUAGE=$language LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$game" \
        >>"$work/game.log" 2>&1 &
    game_pid=$!
    main=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
    sleep 1
    xdotool mousemove --window "$main" "$menu_x" 8 click 1
    sleep 0.5
    xdotool key Up Return
    statistics=$(xdotool search --all --sync --onlyvisible --pid "$game_pid" --name '^Tarvolen.*Statisti[ck]' | head -n 1)
    sleep 2
    xdotool mousemove --window "$statistics" 300 400 click 1
    for view in sizes aim misses throughput; do
        xdotool key ctrl+Tab
        sleep 1
        import -window "$statistics" "$out/statistics-$view-$language.png"
    done
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
done

# The comfort settings: the game started afresh with comfort.conf holding
# `settings`, in `language`, a second into a round.
start_round() {
    language=$1 settings=$2
    printf '[General]\n%b' "$settings" >"$XDG_CONFIG_HOME/tarvolen/comfort.conf"
    LANGUAGE=$language LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$game" >>"$work/game.log" 2>&1 &
    game_pid=$!
    main=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
    sleep 1
    xdotool windowactivate --sync "$main" key Return
    sleep 1
}
quit_game() {
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}
mkdir -p "$XDG_CONFIG_HOME/tarvolen"

start_round en 'discSize=250\n'
import -window "$main" "$out/field-250.png"
quit_game
start_round en 'colourSafe=true\n'
import -window "$main" "$out/field-colour-safe.png"
# P pauses: the discs hide and the field says how to go on.
xdotool key --window "$main" p
sleep 0.5
import -window "$main" "$out/paused.png"
quit_game
start_round en 'colourSafe=true\ndiscSize=400\ndiscSpeed=50\nroundSeconds=120\n'
import -window "$main" "$out/field-400-colour-safe.png"
quit_game

# The Settings dialog (Ctrl+,) in English and in German.
for language in en de; do
    start_round "$language" 'discSize=250\ndiscSpeed=75\nroundSeconds=300\n'
    xdotool windowactivate --sync "$main" key Return ctrl+comma
    settings=$(xdotool search --all --sync --onlyvisible --pid "$game_pid" --name '^Tarvolen(-Einstellungen| Settings)$' | head -n 1)
    sleep 1
    import -window "$settings" "$out/settings-$language.png"
    quit_game
done
echo "screenshots in $out/: tarvolen.png statistics.png statistics-days.png" \
    "statistics-{sizes,aim,misses,throughput}-{en,de}.png field-250.png field-colour-safe.png paused.png" \
    "field-400-colour-safe.png settings-en.png settings-de.png"
