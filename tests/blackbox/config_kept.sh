#!/usr/bin/env bash
# The player's configuration through what ends a program other than its close: Windows ending the
# session after a Run, a backup left by a run that never closed while the player changed the file
# since, and two copies of the program open at once, one of them killed. Every way ends with the
# configuration back byte for byte, and what the player changed in between kept whole beside it.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 probe=$4 fixture=$5 work=$6

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"

# A second copy of the program, started as the first one is; $pid stays the first copy's.
second="" first_copy=""
at_exit '[ -z "$second" ] || kill "$second" 2>/dev/null; [ -z "$first_copy" ] || kill "$first_copy" 2>/dev/null'
start_second() {
  first_copy=$pid
  start_shown 60 Vantrel "$work/game" "$program" || fail "the second copy's window did not appear (waited 60 s)"
  second=$pid second_window=$window pid=$first_copy first_copy=""
  wait_for 120 probe answers || fail "the second copy does not answer after its start"
}
# The two copies' windows lie one over the other: the one to be used is raised first, or Wine does not
# make it the foreground window: raised and clicked, as a player would.
bring_up() {  # X window
  xdotool windowraise "$1" 2>/dev/null || true
  xdotool mousemove --window "$1" 60 60 click 1 || true
  activate "$1" main
}

run_in() {  # X window, what: presses Run there and waits for the game's start
  rm -f "$log"
  bring_up "$1"
  press "$1" main alt+r "Run in $2" test -s "$log"
}

exit_from() {  # X window, process, what: Exit, and the fade-out ends the program
  bring_up "$1"
  press "$1" main alt+e "Exit in $3" process_ended "$2"
}

restored() {  # what
  cmp -s "$fixture" "$config" || fail "the configuration was not restored byte for byte ($1)"
  [ ! -e "$config.bak" ] || fail "the backup is still there ($1)"
}

# --- Windows ends the session after a Run ------------------------------------------------------
fresh_config
start_program
run_in "$window" "the only copy"
cmp -s "$fixture" "$config" && fail "the configuration was not written"
"$wine" wineboot --end-session >/dev/null 2>&1 || true
wait_until 60 "the end of the session did not end the program" process_ended "$pid"
pid=""
restored "the end of the session"

# --- A backup left behind, and the player's changes since ---------------------------------------
fresh_config
cp "$fixture" "$config.bak"
printf '[Vantrel.Player]\r\nChangedSince=1\r\n' >>"$config"
cp "$config" "$work/players.ini"
start_program
run_in "$window" "a copy started over a backup left behind"
probe close || fail "could not ask the window to close"
wait_until 60 "the program did not end" process_ended "$pid"
pid=""
restored "a backup left behind"
cmp -s "$work/players.ini" "$config.replaced" ||
  fail "UTEngine.ini.replaced is not the player's file as it was before the Run"

# --- Two copies at once, each closed first ------------------------------------------------------
for order in second-first first-first; do
  fresh_config
  printf '[Engine.Client]\r\nGamma=3.0\r\n' >"$config.replaced"  # the player's, from long ago
  cp "$config.replaced" "$work/earlier.ini"
  start_program
  first=$pid first_window=$window
  run_in "$first_window" "the first copy"
  start_second
  run_in "$second_window" "the second copy"
  if [ "$order" = second-first ]; then
    exit_from "$second_window" "$second" "the second copy"
    exit_from "$first_window" "$first" "the first copy"
  else
    exit_from "$first_window" "$first" "the first copy"
    exit_from "$second_window" "$second" "the second copy"
  fi
  pid="" second=""
  restored "two copies, $order"
  cmp -s "$work/earlier.ini" "$config.replaced" || fail "the player's earlier kept file was replaced ($order)"
done

# --- Two copies, the one that made the backup killed --------------------------------------------
fresh_config
printf '[Engine.Client]\r\nGamma=3.0\r\n' >"$config.replaced"
start_program
first=$pid first_window=$window
run_in "$first_window" "the first copy"
start_second
kill -KILL "$first"
wait "$first" 2>/dev/null || true
pid=""
run_in "$second_window" "the second copy, the first one killed"
exit_from "$second_window" "$second" "the second copy"
second=""
restored "the first copy killed"
cmp -s "$work/earlier.ini" "$config.replaced" || fail "the player's earlier kept file was replaced (killed)"
echo "PASS"
