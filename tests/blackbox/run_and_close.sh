#!/usr/bin/env bash
# Starts Vantrel.exe in a folder that holds the stand-in game, presses Alt+R, checks what the game
# was started with and that the configuration was written, opens the customize window, presses
# Alt+E and waits for the program to end by itself after the fade-out, and checks the configuration
# is back byte for byte. Then once more, closed from outside instead: the configuration comes back
# at once. Leaves a screenshot in the work folder.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 probe=$4 fixture=$5 work=$6

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"

# The program picks the screen's size in the resolution list; Wine's desktop may not be the size of
# the X display (it takes its size from the display it was started on, if any).
screen=$(probe screen)
res_x=${screen%x*} res_y=${screen#*x}

# Starts the program on a fresh copy of the fixture, waits for its fade-in, presses Run and checks
# the game's start.
start_and_run() {
  fresh_config
  start_program
  activate "$window" main
  press "$window" main alt+r "Run" test -s "$log"  # the log appears whole: it is renamed into place
  local expected="args=CTF-Coret?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=$res_x -ResY=$res_y -unattended -novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup"
  local actual
  actual=$(head -n 1 "$log" | tr -d '\r')
  [ "$actual" = "$expected" ] || fail "the game was started with: $actual"
  cmp -s "$fixture" "$config" && fail "the configuration was not written"
  cmp -s "$fixture" "$config.bak" || fail "the backup is not the original"
}

# Exit, with the customize window open: level detail "Customize..." is the last entry of the
# fourth control on the hardware page. Each key is checked before the next is sent.
start_and_run
activate "$window" main
press "$window" main alt+h "Alt+H" state_is page=2 focus=tabs
press "$window" main Tab "Tab 1, to the resolution list" state_is focus=list:2560x1600
press "$window" main Tab "Tab 2, to Sound" state_is focus=button:Sound
press "$window" main Tab "Tab 3, to the texture detail" state_is focus=list:5
press "$window" main Tab "Tab 4, to the level detail" state_is focus=list:Customize...
for n in 1 2 3 4; do
  press "$window" main Down "Down $n in the level detail" state_is "level=$n"
done
press "$window" main Down "Down 5, to Customize..., which slides the customize window out" \
  state_is level=5 customize_visible=1 foreground=customize
import -display "$DISPLAY" -window root "$work/screenshot.png" || true
# A click on the banner brings the main window back.
xdotool mousemove --window "$window" 60 60 click 1
wait_until 60 "a click did not bring the main window back" is_active "$window" main
press "$window" main alt+g "Alt+G" state_is page=0
press "$window" main alt+e "Alt+E" state_is main=0
ended_and_restored "Exit"

# A close from outside: no fade, the configuration comes back at once.
start_and_run
probe close || fail "could not ask the window to close"
ended_and_restored "closed from outside"
echo "PASS"
