#!/usr/bin/env bash
# real-window.sh PROGRAM: drives the real game in a real window, on a virtual display.
set -euo pipefail

program=$(readlink -f "$1")
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually WHAT COMMAND...: waits for the command to succeed.
eventually() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.1
  done
}

# refuses MESSAGE COMMAND...: the command ends with code 1, and says why.
refuses() {
  local message=$1 output code=0
  shift
  output=$(timeout 60 "$@" 2>&1) || code=$?
  [[ $code == 1 && $output == *"$message"* ]] || fail "wanted \"$message\", got $code: $output"
}

picture() { cksum <"$home/Xvfb_screen0"; }
differs_from() { [[ $(picture) != "$1" ]]; }
is_still() {
  local before
  before=$(picture)
  sleep 1
  ! differs_from "$before"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Ravelin$'); }

start_game() {
  "$@" --data-dir "$home/data" &
  game=$!
  eventually "the window opens" find_window
}

quit_by() {
  kill "-$1" "$game"
  wait "$game" || fail "SIG$1 ends the game with code 0"
}

# changes_picture WHAT XDOTOOL_COMMAND...: the input changes a picture that was standing still.
changes_picture() {
  local what=$1 before
  shift
  eventually "the picture stands still before $what" is_still
  before=$(picture)
  xdotool "$@"
  eventually "$what changes the picture" differs_from "$before"
}

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export SDL_AUDIODRIVER=dummy
refuses "No display" "$program" --data-dir "$home/data"
refuses "no such setting" "$program" --set app.colour=red

# With no cursor in the picture, only the game can change it.
Xvfb -displayfd 3 -screen 0 480x640x24 -fbdir "$home" -nocursor -noreset 3>"$home/display" &
eventually "Xvfb starts" test -s "$home/display"
DISPLAY=:$(<"$home/display")
export DISPLAY

empty=$(picture)
start_game "$program"
eventually "the game draws" differs_from "$empty"
refuses "already running" "$program" --data-dir "$home/data"
quit_by TERM

# The game's own scenes are always moving, so input is tried on a still one. A program finds its
# content beside its own folder.
mkdir "$home/bin"
cp "$program" "$home/bin/"
ln -s "$(dirname "$program")/../content" "$home/content"
ln -s "$(dirname "$(readlink -f "$0")")/Content" "$home/generated"
eventually "the screen clears" is_still
empty=$(picture)
start_game "$home/bin/ravelin" --set app.first_scene=Widgets
eventually "the widgets are drawn" differs_from "$empty"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus "$window" mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 10))
changes_picture "a click" click 1
quit_by INT
