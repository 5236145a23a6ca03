#!/usr/bin/env bash
# window.sh BUILD_FOLDER CASE: one test of the real program, on a display of its own.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill -KILL $game 2>/dev/null || true; kill $display 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
game='' display=''

unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export SDL_AUDIODRIVER=alsa AUDIODEV=none # no sound device, unless a case says otherwise
export ASAN_OPTIONS=detect_leaks=0 # the display's and the graphics driver's libraries keep memory until the exit

fail() {
    echo "FAILED: $*"
    cat "$scratch/errors" 2>/dev/null
    exit 1
}

# await WHAT COMMAND...: waits up to two minutes for the command to succeed.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        [[ -z $game ]] || kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
        ((SECONDS < deadline)) || fail "timed out before $1"
        sleep 0.2
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    display=$!
    await "the display started" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}

# start_game [OPTION...]: the game takes its data folder after it has opened its window for good.
start_game() {
    start_display
    (cd / && exec env --default-signal=INT "$build/vellmor" --data "$scratch/data" "$@" 2>"$scratch/errors") &
    game=$!
    await "it took its data folder" grep -Eq "FLOCK +ADVISORY +WRITE +$game " /proc/locks
    window=$(xdotool search --sync --onlyvisible --name '^Vellmor$')
}

expect_clean_quit() {
    kill "-$1" "$game"
    wait "$game" || fail "status $? after SIG$1"
    game=''
    if grep -Eq '^(error|Vellmor):' "$scratch/errors"; then fail "it reported an error"; fi
}

# expect_refusal TEXT [OPTION...]: the game ends with a status of its own and one line that holds the text.
expect_refusal() {
    local said status=0
    said=$(timeout 120 "$build/vellmor" --data "$scratch/data" "${@:2}" 2>&1) || status=$?
    ((status > 0 && status < 124)) || fail "status $status: $said"
    said=$(grep -v '^Run with --help' <<<"$said")
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "expected one line with '$1', got: $said"
}

# The shipped content with a title page of one small blue button, which turns the whole screen green.
make_content() {
    cp -r "$(dirname "$0")/../../content" "$scratch/content"
    cat >"$scratch/content/scenes/Title.json" <<'END'
{"children": [{"name": "UI", "rect": {}, "Canvas": {}, "children": [
  {"name": "Button", "rect": {"left": 60, "bottom": 300, "width": 120, "height": 120},
   "Image": {"color": "#0000FF"}, "Button": {"onClick": ["../Cover:Show"]}},
  {"name": "Cover", "shown": false, "Image": {"color": "#00FF00"}}]}]}
END
}

# shows X Y RRGGBB: the display's pixel has that colour. The pixels are the end of the display's file.
shows() {
    local file=$scratch/Xvfb_screen0
    local offset=$(($(stat -c %s "$file") - 4 * (1280 * (1024 - $2) - $1)))
    [[ $(od -An -tx4 -j "$offset" -N 4 "$file") == *"$3" ]]
}

processor_ticks() { awk '{ print $14 + $15 }' "/proc/$game/task/$game/stat"; }
is_resting() { [[ $(processor_ticks) == $(sleep 1 && processor_ticks) ]]; }
is_working() { ! is_resting; }

case $2 in
AClickPressesAButtonAndSigtermQuits)
    SDL_AUDIODRIVER=dummy
    make_content
    start_game --content "$scratch/content"
    # At a third of its size and letterboxed, the screen begins at x = 243 and has the button's middle at (283, 776).
    xdotool windowmove "$window" 0 0 windowsize "$window" 900 896
    await "it drew the button" shows 283 776 0000ff
    # A control that has just appeared takes no press for a quarter of a second, as a player's second tap would be
    # refused; on a busy machine the button is drawn well within that time, so the click waits it out.
    sleep 0.5
    xdotool mousemove 283 776 click 1
    await "the click showed" shows 450 448 00ff00
    expect_clean_quit TERM
    ;;
AQuitThatCannotSaveSaysSo)
    printf 'tap TitlePageUiController.newGameBtn\nwait 3\n' | "$build/vellmor-drive" --data "$scratch/data" >/dev/null
    start_game
    # As in the first case, Continue's middle is then at (450, 670).
    xdotool windowmove "$window" 0 0 windowsize "$window" 900 896
    touch -d '1 hour ago' "$scratch/data/SaveFile.es3"
    # A click before the title page is up, or within its first quarter second, is lost; a player taps again.
    continued() {
        xdotool mousemove 450 670 click 1
        sleep 2
        [[ $scratch/data/SaveFile.es3 -nt $scratch/display ]]
    }
    await "the game saved on starting" continued
    # A file where the data folder was: the save on quitting can neither make the folder again nor write into it.
    rm -rf "$scratch/data"
    touch "$scratch/data"
    kill -TERM "$game"
    status=0
    wait "$game" || status=$?
    game=''
    ((status == 1)) || fail "status $status after a quit that could not save"
    grep -q '^Vellmor: the latest progress was not saved' "$scratch/errors" || fail "it did not say that it lost progress"
    ;;
RunsWithoutASoundDeviceAndSigintQuits)
    start_game
    sleep 2
    expect_clean_quit INT
    ;;
RestsWhileMinimised)
    start_game
    xdotool windowunmap "$window"
    await "it came to rest" is_resting
    xdotool windowmap "$window"
    await "it went on" is_working
    xdotool windowunmap "$window"
    await "it came to rest again" is_resting
    expect_clean_quit TERM
    ;;
ASecondCopyOnTheSameFolderIsRefused)
    start_game
    expect_refusal "Another running game is using the data folder $scratch/data"
    expect_clean_quit TERM
    ;;
NoDisplayIsReported) expect_refusal "No display" ;;
AMissingFontIsNamed)
    start_display
    VELLMOR_FONTS=$scratch expect_refusal NotoSansCJK-Regular.ttc
    ;;
AnUnknownOptionIsRefused) expect_refusal --fly --fly ;;
*) fail "no case $2" ;;
esac
