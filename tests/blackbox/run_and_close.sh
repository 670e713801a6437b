#!/usr/bin/env bash
# Starts Vantrel.exe in a folder that holds the stand-in game, presses Alt+R, checks what the game
# was started with and that the configuration was written, opens the customize window, presses
# Alt+E and waits for the program to end by itself after the fade-out, and checks the configuration
# is back byte for byte. Then once more, closed from outside instead: the configuration comes back
# at once. Leaves screenshots in the work folder.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 closer=$4 screen_size=$5 fixture=$6 work=$7

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"
visible_windows() { xdotool search --onlyvisible --name '^Vantrel$' 2>/dev/null | wc -l; }
both_windows_visible() { [ "$(visible_windows)" -ge 2 ]; }

# The program picks the screen's size in the resolution list; Wine's desktop may not be the size of
# the X display (it takes its size from the display it was started on, if any).
screen=$("$wine" "$screen_size" 2>/dev/null | tr -d '\r')
res_x=${screen%x*} res_y=${screen#*x}

pid=""
cleanup() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -f "$config" "$config.bak"; }
trap cleanup EXIT

# No window manager on the test display: the keyboard follows the input focus we set.
focus() {
  xdotool mousemove --window "$1" 40 40 || true
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 1
}

# Starts the program on a fresh copy of the fixture, presses Run and checks the game's start.
start_and_run() {
  rm -f "$config.bak" "$log"
  cp "$fixture" "$config"; chmod u+w "$config"  # the fixture itself is read-only
  (cd "$work/game" && VANTREL_STAND_IN_LOG="Z:$log" exec "$wine" "$program" >/dev/null 2>&1) &
  pid=$!
  wait_for 60 xdotool search --onlyvisible --name '^Vantrel$' || fail "the main window did not appear"
  window=$(xdotool search --onlyvisible --name '^Vantrel$' | head -n 1)
  sleep 3  # the fade-in
  focus "$window"
  xdotool key --clearmodifiers alt+r
  wait_for 60 test -s "$log" || fail "the game was not started"
  sleep 1
  local expected="args=CTF-Coret?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=$res_x -ResY=$res_y -unattended -novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup"
  local actual
  actual=$(head -n 1 "$log" | tr -d '\r')
  [ "$actual" = "$expected" ] || fail "the game was started with: $actual"
  cmp -s "$fixture" "$config" && fail "the configuration was not written"
  cmp -s "$fixture" "$config.bak" || fail "the backup is not the original"
}

check_restored() {
  wait_for 60 bash -c "! kill -0 $pid" || fail "the program did not end ($1)"
  pid=""
  cmp -s "$fixture" "$config" || fail "the configuration was not restored byte for byte ($1)"
  [ ! -e "$config.bak" ] || fail "the backup is still there ($1)"
}

# Exit, with the customize window open: level detail "Customize..." is the last entry of the
# fourth control on the hardware page.
start_and_run
focus "$window"
xdotool key --clearmodifiers alt+h
xdotool key Tab Tab Tab Tab Down Down Down Down Down
wait_for 10 both_windows_visible || fail "the customize window did not slide out"
sleep 1
import -display "$DISPLAY" -window root "$work/screenshot.png" || true
# The customize window is the active one now; a click on the banner brings the main window back.
xdotool mousemove --window "$window" 60 60 click 1
sleep 1
xdotool key --clearmodifiers alt+g
xdotool key --clearmodifiers alt+e
check_restored "Exit"

# A close from outside: no fade, the configuration comes back at once.
start_and_run
"$wine" "$closer" || fail "could not ask the window to close"
check_restored "closed from outside"
echo "PASS"
