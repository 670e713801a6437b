#!/usr/bin/env bash
# A series that runs itself, through the real programs and the stand-in game, read from outside:
# one Run of the main program, then the results program runs it again with the dialog's defaults
# (3 runs, a warm-up, 10 s pauses): four launches with one series id, the warm-up
# marked, the series list counting the three new runs with the earlier one, and the configuration
# byte for byte the original afterwards. Then a game that crashes: tried once more, and the series
# stops saying why. Then the results program closed mid-series: the game ended, the configuration
# back. Then a Run and an Exit of the main program while a series runs: the configuration back once
# both have ended. Screenshots are left in the work folder (series-*.png).
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 results=$3 stand_in=$4 probe=$5 fixture=$6 work=$7

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"
source "$(dirname "${BASH_SOURCE[0]}")/one_second_runs.sh"
source "$(dirname "${BASH_SOURCE[0]}")/series_bed.sh"
fresh_stats
screenshot() { import -display "$DISPLAY" -window root "$work/series-$1.png" || true; }

selected_rows_are() { [ "$(probe selected-in "$title" "$1" | tr -d '\r' | tr '\n' ' ')" = "$2 " ]; }  # list, rows
# The journal's fields of a line by header name, quoted fields read whole.
field_of_line() {  # line number (2 = the first record), header name
  python3 - "$journal" "$1" "$2" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
print(rows[int(sys.argv[2]) - 1][rows[0].index(sys.argv[3])] if len(rows) >= int(sys.argv[2]) else '')
PY
}

# How many launches of the journal the main program started.
main_runs() {
  python3 - "$journal" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
print(sum(1 for row in rows[1:] if len(row) > rows[0].index('started by') and row[rows[0].index('started by')] == 'Vantrel'))
PY
}
main_runs_are() { [ "$(main_runs)" -eq "$1" ]; }

# --- one Run of the main program --------------------------------------------------------------------
one_run_of_main
game_path=$(field_of_line 2 "game path")
[ -n "$game_path" ] || fail "the main program's Run did not journal the game's path"

# --- the results program runs it again --------------------------------------------------------------
start_shown 120 "$title" "$work" "$results" || fail "the results window did not appear (waited 120 s)"
wait_until 120 "the results window did not list the run" rows_are 0 1
run_again_with_defaults 1-dialog 0  # from the run: the series it runs is selected for it
wait_until 60 "the series did not start" report_has "Running again: CTF-Coret, bot match"
# The warm-up of a one-second game is over sooner than a look from outside may come; the pause
# after it lasts (the journal below shows the warm-up).
wait_until 60 "no pause after the warm-up" progress_has "Pause before the next run"
screenshot 2-progress
wait_until 300 "the series did not end" report_has "The series has ended: "
report=$(probe edit-text "$title")
[[ "$report" == *"The series has ended: 3 new runs done, 4 in the series: 2.2"?" % of the mean."* ]] || fail "the series ended: $report"
# Started from its run, the series was selected, its chart grown with every run, and its ending
# stays in the panel.
wait_until 60 "the series is not selected after its runs" selected_rows_are 1 0
[ -z "$(probe selected-in "$title" 0 | tr -d "\r")" ] || fail "runs are selected besides the series: $(probe selected-in "$title" 0)"
progress_has "The series has ended: 3 new runs done" || fail "the panel lost the ending: $(probe text-in "$title" "Series: ")"
screenshot 3-ended
config_is_original || fail "the configuration is not the original after the series"
journal_runs_are 5 || fail "the journal does not hold the Run and four launches of the series"
series_id=$(field_of_line 3 "series")
[ -n "$series_id" ] || fail "the series' launches have no series id"
for line in 3 4 5 6; do
  [ "$(field_of_line $line "series")" = "$series_id" ] || fail "line $line is not of the series $series_id"
  [ "$(field_of_line $line "series run")" = $((line - 2)) ] || fail "line $line's series run: $(field_of_line $line "series run")"
  [ "$(field_of_line $line "started by")" = "Vantrel Results" ] || fail "line $line was started by $(field_of_line $line "started by")"
  [ "$(field_of_line $line "command line")" = "$(field_of_line 2 "command line")" ] || fail "line $line's command line differs"
  [ "$(field_of_line $line "warm-up")" = "$([ "$line" = 3 ] && echo yes)" ] || fail "line $line's warm-up: $(field_of_line $line "warm-up")"
done
[ "$(field_of_line 2 "started by")" = Vantrel ] || fail "the main program's Run was started by $(field_of_line 2 "started by")"
# The series list: one series of four runs (the earlier one and three new), the warm-up in none.
wait_until 60 "the run list did not show the five runs" rows_are 0 5
series=$(rows 1)
[ "$(echo "$series" | grep -c .)" -eq 1 ] || fail "the series list shows: $series"
[[ "$(echo "$series" | awk -F' [|] ' '{ print $4 }')" == 4 ]] || fail "the series counts: $series"
[[ "$(rows 0)" == *"warm-up"* ]] || fail "the run list does not mark the warm-up: $(rows 0)"

probe close "$title" || fail "could not ask the results window to close"
wait_until 60 "the results program did not end after its window closed" process_ended "$pid"
pid=""

# --- a game that crashes: tried once more, then the series stops -----------------------------------
start_shown 120 "$title" "$work" VANTREL_STAND_IN_NO_CHART=1 "$results" || fail "the results window did not appear"
wait_until 120 "the results window did not list the runs" rows_are 0 5
run_again_with_defaults 4-crash-dialog
wait_until 300 "the crashing series did not end" report_has "The series has ended: "
report=$(probe edit-text "$title")
[[ "$report" == *"The series has ended: failed twice: the game ended without a chart."* ]] || fail "the crashing series: $report"
journal_runs_are 7 || fail "the journal does not hold the two failed launches"
screenshot 5-crash-ended
config_is_original || fail "the configuration is not the original after the crashes"

# --- closed mid-series: the configuration back --------------------------------------------------------
run_again_with_defaults 6-close-dialog
wait_until 60 "the third series did not start its warm-up" journal_runs_are 8
[ -e "$config.bak" ] || fail "no backup while the series runs"
probe close "$title" || fail "could not ask the results window to close"
question_shown() { xdotool search --onlyvisible --name '^Vantrel$' >/dev/null; }
wait_until 60 "the results program did not ask before it stopped the series" question_shown
screenshot 7-close-question
xdotool key --window "$(xdotool search --onlyvisible --name '^Vantrel$' | head -n 1)" Return || true
wait_until 60 "the results program did not end after the question" process_ended "$pid"
pid=""
config_is_original || fail "the configuration is not the original after a close mid-series"

# --- the main program and a series at once: the configuration back once the last has ended -----------
start_shown 120 "$title" "$work" "$results" || fail "the results window did not appear"
results_pid=$pid
wait_until 120 "the results window did not list the runs" rows_are 0 8
run_again_with_defaults 8-both-dialog
wait_until 60 "the fourth series did not start" report_has "Running again: "
# A Run of the main program while the series runs, and its Exit.
start_program
activate "$window" main
set_one_second
press "$window" main alt+g "Alt+G" state_is page=0
press "$window" main alt+r "Alt+R during the series" main_runs_are 2
press "$window" main alt+e "Alt+E during the series" state_is main=0
wait_until 60 "the main program did not end" process_ended "$pid"
pid=$results_pid
screenshot 9-both
wait_until 300 "the fourth series did not end" report_has "The series has ended: "
report=$(probe edit-text "$title")
[[ "$report" == *"The series has ended: 3 new runs done"* ]] || fail "the series beside the main program ended: $report"
config_is_original || fail "the configuration is not the original once both programs have ended their runs"
probe close "$title" || fail "could not ask the results window to close"
wait_until 60 "the results program did not end after its window closed" process_ended "$pid"
pid=""
config_is_original || fail "the configuration is not the original once both programs have ended"

echo "PASS"
