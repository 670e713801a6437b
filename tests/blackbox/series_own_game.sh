#!/usr/bin/env bash
# A series follows its own game and nothing else, read from outside through the real programs and
# the stand-in game, which here saves the configuration as it quits (as this engine's games do) and
# plays until the script lets it end:
# - the main program started and closed while the series' game plays leaves the backup to the
#   series: the configuration is the player's once the game has saved and the series has ended;
# - a launcher that hands the game over to a child of another name: the child is followed (no run
#   counted "no chart", no retry) and the configuration is back after it;
# - "Stop now" with another program's UT3.exe running: that game lives, and the configuration goes
#   back once it has ended;
# - a journal whose game path names another program: the dialog refuses it, nothing is started;
# - a configuration file another program holds open in a pause: the failed restore is said, and
#   the close puts the configuration back once that program has let go.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 results=$3 stand_in=$4 probe=$5 fixture=$6 work=$7

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"
source "$(dirname "${BASH_SOURCE[0]}")/one_second_runs.sh"
source "$(dirname "${BASH_SOURCE[0]}")/series_bed.sh"
fresh_stats
screenshot() { import -display "$DISPLAY" -window root "$work/own-$1.png" || true; }

# Every launch of the journal listed (a chart held back past its run's time by a test that keeps the
# game playing joins no launch, and is listed on its own besides).
listed_all() { [ "$(probe rows "$title" 100 0 | grep -c .)" -ge "$(tail -n +2 "$journal" | grep -c .)" ]; }
config_is_benchmark() { ! cmp -s "$fixture" "$config" && [ -e "$config.bak" ]; }
as_wine_sees() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
release() { touch "$work/$1"; }
playing() { [ -e "$work/$1.playing" ]; }

start_results() {  # [NAME=value...]
  start_shown 120 "$title" "$work" "$@" "$results" || fail "the results window did not appear"
  results_pid=$pid
}
close_results() {
  probe close "$title" || fail "could not ask the results window to close"
  wait_until 60 "the results program did not end after its window closed" process_ended "$results_pid"
  pid=""
}
series_ended() { wait_until 300 "the series did not end" report_has "The series has ended: "; }

# --- one Run of the main program, for a journal line to repeat ---------------------------------------
one_run_of_main

# --- the main program closed while the series' game plays and saves as it quits ------------------------
start_results VANTREL_STAND_IN_SAVES_ON_QUIT=1 VANTREL_STAND_IN_PLAY_UNTIL="$(as_wine_sees "$work/release-1")"
wait_until 120 "the results window did not list the run" listed_all
run_again_with_defaults 1-dialog
wait_until 60 "the series' warm-up did not start" playing release-1
start_program
activate "$window" main
press "$window" main alt+e "Alt+E while the series' game plays" state_is main=0
wait_until 60 "the main program did not end" process_ended "$pid"
pid=$results_pid
config_is_benchmark || fail "the main program's close put the configuration back under the series' game"
release release-1
series_ended
screenshot 2-ended
config_is_original || fail "the configuration is not the player's after the series and the main program's close"
close_results

# --- a launcher that hands the game over to a child of another name ------------------------------------
cp "$stand_in" "$work/game/Launched.exe"
start_results VANTREL_STAND_IN_SAVES_ON_QUIT=1 VANTREL_STAND_IN_PLAY_UNTIL="$(as_wine_sees "$work/release-2")" \
  VANTREL_STAND_IN_HAND_OVER="$(as_wine_sees "$work/game/Launched.exe")"
wait_until 120 "the results window did not list the runs" listed_all
runs_before=$(tail -n +2 "$journal" | grep -c .)
run_again_with_defaults 3-dialog
wait_until 60 "the handed-over game did not start" playing release-2
# The launcher has ended; its child plays on, and is still the series' game.
wait_until 60 "the series did not follow the launcher's child" progress_has "Warm-up run, the game is finishing"
progress_has "waiting for its chart" && fail "the series took the launcher's end for the game's"
journal_runs_are $((runs_before + 1)) || fail "a second launch came while the first one's child played"
release release-2
series_ended
report=$(probe edit-text "$title")
[[ "$report" == *"The series has ended: 3 new runs done"* ]] || fail "the handed-over series ended: $report"
journal_runs_are $((runs_before + 4)) || fail "the handed-over series was not one warm-up and three runs"
config_is_original || fail "the configuration is not the player's after the handed-over series"
close_results

# --- Stop now with another program's UT3.exe running: it lives ------------------------------------------
start_results VANTREL_STAND_IN_PLAY_UNTIL="$(as_wine_sees "$work/release-3")"
wait_until 120 "the results window did not list the runs" listed_all
run_again_with_defaults 4-dialog
wait_until 60 "the series' warm-up did not start" playing release-3
mkdir -p "$work/elsewhere"
cp "$stand_in" "$work/elsewhere/UT3.exe"
(cd "$work/elsewhere" && VANTREL_STAND_IN_LOG="Z:$work/other.log" \
  VANTREL_STAND_IN_PLAY_UNTIL="$(as_wine_sees "$work/release-other")" exec "$wine" UT3.exe >/dev/null 2>&1) &
other_pid=$!
at_exit "kill $other_pid"
wait_until 60 "the other program's game did not start" playing release-other
probe click "$title" "S&top after this run" || fail "no Stop button"
wait_until 60 "the Stop button did not turn into Stop now" probe text-in "$title" "Stop &now"
probe click "$title" "Stop &now" || fail "no Stop now button"
wait_until 60 "the series did not wait for the other game" progress_has "Waiting for the game that runs now to end"
screenshot 5-waiting-for-other
process_ended "$other_pid" && fail "Stop now ended another program's game"
config_is_benchmark || fail "the configuration went back under another program's game"
release release-other
series_ended
config_is_original || fail "the configuration is not the player's after the other game ended"
close_results

# --- a journal that names another program as the game ---------------------------------------------------
python3 - "$journal" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
rows[-1][rows[0].index('game path')] = 'C:\\windows\\system32\\notepad.exe'
csv.writer(open(sys.argv[1], 'w', newline='', encoding='utf-8'), lineterminator='\r\n').writerows(rows)
PY
runs_before=$(tail -n +2 "$journal" | grep -c .)
start_results
wait_until 120 "the results window did not list the runs" listed_all
probe select "$title" 0 || fail "could not select the newest run"
probe click "$title" "Run &again..." || fail "no Run again button"
wait_until 60 "the Run again dialog did not appear" dialog_shown
what=$(probe edit-text "Run again")
[[ "$what" == *'not started: C:\windows\system32\notepad.exe is not UT3.exe'* ]] || fail "the dialog shows: $what"
screenshot 6-refused-game
probe click "Run again" "&Start" || fail "no Start button"
game_dialog() { xdotool search --onlyvisible --name '^UT3$' >/dev/null; }
wait_until 60 "the game's file dialog did not open" game_dialog
xdotool key --window "$(xdotool search --onlyvisible --name '^UT3$' | head -n 1)" Escape || true
wait_until 60 "the game's file dialog did not close" bash -c "! xdotool search --onlyvisible --name '^UT3\$'"
journal_runs_are "$runs_before" || fail "something was started with the journal's game path"
pgrep -f -i notepad >/dev/null && fail "notepad was started"
config_is_original || fail "the configuration changed though nothing ran"
close_results

# --- a configuration file held by another program in a pause: the restore fails ----------------------
# (A read-only folder does not stop the test bed's root; a file open without sharing stops anyone.)
python3 - "$journal" "$(as_wine_sees "$work/game/UT3.exe")" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
rows[-1][rows[0].index('game path')] = sys.argv[2]
csv.writer(open(sys.argv[1], 'w', newline='', encoding='utf-8'), lineterminator='\r\n').writerows(rows)
PY
start_results
wait_until 120 "the results window did not list the runs" listed_all
run_again_with_defaults 7-dialog
wait_until 60 "no pause after the warm-up" progress_has "Pause before the next run"
cp "$stand_in" "$work/elsewhere/Holder.exe"
(cd "$work/elsewhere" && VANTREL_STAND_IN_LOG="Z:$work/holder.log" VANTREL_STAND_IN_HOLD="$(as_wine_sees "$config")" \
  VANTREL_STAND_IN_RELEASE="$(as_wine_sees "$work/release-holder")" exec "$wine" Holder.exe >/dev/null 2>&1) &
holder_pid=$!
at_exit "touch '$work/release-holder'; kill $holder_pid"
wait_until 60 "the other program did not take hold of the configuration" test -s "$work/holder.log"
probe click "$title" "S&top after this run" || fail "no Stop button"
error_box() { [[ "$(probe text-in Vantrel "Unable to restore")" == *"Unable to restore"* ]]; }
wait_until 60 "the failed restore was not said in a box" error_box
screenshot 8-restore-failed
xdotool key --window "$(xdotool search --onlyvisible --name '^Vantrel$' | head -n 1)" Return || true
wait_until 60 "the series' ending does not say where the backup is" progress_has "your own settings are in"
config_is_benchmark || fail "the backup went away though it could not be put back"
release release-holder
wait_until 60 "the other program did not let go of the configuration" process_ended "$holder_pid"
close_results
config_is_original || fail "the close did not put the configuration back once it could"
