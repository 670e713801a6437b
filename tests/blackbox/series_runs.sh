#!/usr/bin/env bash
# Five Runs through the real program with the stand-in game, three with texture detail 1 and two
# with texture detail 2, one second each; every game writes its chart into the statistics folder.
# Then the results program, read from outside: every run with the resolution and mode it was
# started with, the series of three with its spread, and the two series compared. Screenshots of
# the results window at each step are left in the work folder (results-*.png).
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 results=$3 stand_in=$4 probe=$5 fixture=$6 work=$7

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"
source "$(dirname "${BASH_SOURCE[0]}")/one_second_runs.sh"
fresh_stats

# --- five Runs ------------------------------------------------------------------------------------
fresh_config
start_program
activate "$window" main
set_one_second
for n in 1 2 3; do run_once "$n" 1; done
# Texture detail 2: the third control after the hardware page's tabs, one down from 1.
press "$window" main alt+h "Alt+H" state_is page=2 focus=tabs
press "$window" main Tab "Tab 1, to the resolution list" state_is focus=list:2560x1600
press "$window" main Tab "Tab 2, to Sound" state_is focus=button:Sound
press "$window" main Tab "Tab 3, to the texture detail" state_is focus=list:5
xdotool key --clearmodifiers Down
for n in 4 5; do run_once "$n" 2; done
press "$window" main alt+e "Alt+E" state_is main=0
ended_and_restored "Exit"

# The resolution every Run was started with, as the game's command line had it.
args=$(head -n 1 "$log" | tr -d '\r')
[[ "$args" =~ -ResX=([0-9]+)\ -ResY=([0-9]+) ]] || fail "no resolution in the game's command line: $args"
resolution="${BASH_REMATCH[1]}x${BASH_REMATCH[2]}"

# --- the results program ----------------------------------------------------------------------------
title="Vantrel Results"
rows() { probe rows "$title" 100 "${1:-0}"; }
rows_are() { [ "$(rows "$1" | grep -c .)" -eq "$2" ]; }
start_shown 120 "$title" "$work" "$results" || fail "the results window did not appear (waited 120 s)"
wait_until 120 "the results window did not list the five runs" rows_are 0 5
wait_until 60 "the results window did not list the two series" rows_are 1 2
screenshot 1-lists

# Newest first; after the date and time: level, mode, seconds, frames, average, time above 30 FPS,
# then the settings from the journal. The stand-in's second and third chart of every three run 0.5
# and 1 FPS faster.
expected=$(cat <<ROWS
CTF-Coret | bot match | 1.00 | 21 | 21.50 | 0.00 | $resolution | 2 | 1 | 12
CTF-Coret | bot match | 1.00 | 21 | 21.00 | 0.00 | $resolution | 2 | 1 | 12
CTF-Coret | bot match | 1.00 | 22 | 22.00 | 0.00 | $resolution | 1 | 1 | 12
CTF-Coret | bot match | 1.00 | 21 | 21.50 | 0.00 | $resolution | 1 | 1 | 12
CTF-Coret | bot match | 1.00 | 21 | 21.00 | 0.00 | $resolution | 1 | 1 | 12
ROWS
)
shown=$(rows 0 | sed 's/^[^|]* | //' | awk -F' [|] ' '{ out = $1; for (i = 2; i <= 10; ++i) out = out " | " $i; print out }')
[ "$shown" = "$expected" ] || fail "the run list shows:
$shown
expected:
$expected"

# Then what each run ran on, as Wine told the main program: its graphics adapter and its Wine.
machine=$(rows 0 | awk -F' [|] ' '{ print $12 " | " $15 }' | sort -u)
[[ "$machine" != *unknown* && "$machine" == *" | wine-"* && $(echo "$machine" | wc -l) -eq 1 ]] ||
  fail "the runs' machine: $machine"

# The series, newest first as the runs: level, mode, settings, runs, mean, SD in FPS and in % of the
# mean, whether settled.
series=$(rows 1 | awk -F' [|] ' '{ print $1 " | " $2 " | " $4 " | " $5 " | " $6 " | " $7 " | " $8 }')
expected=$(cat <<ROWS
CTF-Coret | bot match | 2 | 21.25 | 0.35 | 1.66 | run it again: 2 runs so far, 3 are needed to judge the spread
CTF-Coret | bot match | 3 | 21.50 | 0.50 | 2.33 | settled: the spread is 2.33 % of the mean
ROWS
)
[ "$series" = "$expected" ] || fail "the series list shows:
$series
expected:
$expected"
[[ "$(rows 1)" == *"$resolution, texture 1, level detail 1, 12 bots, 1 s"* ]] || fail "the series' settings: $(rows 1)"

# The series of three selected: its chart, and its figures in words in the report.
report_has() { [[ "$(probe edit-text "$title")" == *"$1"* ]]; }
probe select-in "$title" 1 1 || fail "could not select the series of three"
wait_until 60 "the report did not show the series of three" report_has "Each run's average (FPS): 21.00 21.50 22.00"
report=$(probe edit-text "$title")
[[ "$report" == "CTF-Coret, bot match, $resolution, texture 1, "* ]] || fail "the report begins: $report"
[[ "$report" == *"3 runs: mean 21.50 FPS, standard deviation 0.50 FPS (2.33 % of the mean)"* ]] || fail "the report: $report"
[[ "$report" == *"Settled: the spread is 2.33 % of the mean."* ]] || fail "the report: $report"
screenshot 2-series

# Both series: compared, the later one as B; they differ in the texture detail alone (the same
# machine), which the difference's line names.
probe select-in "$title" 1 0 1 || fail "could not select both series"
wait_until 60 "the report did not compare the two series" report_has "B - A, "
report=$(probe edit-text "$title")
[[ "$report" == *"B - A, texture detail "?" against "?": -0.25 FPS"* ]] || fail "the comparison: $report"
[[ "$report" == *"B ran 1.2 % slower than A (95 % interval: 6.8 % slower to 4.8 % faster)."* ]] ||
  fail "the comparison: $report"
[[ "$report" == *"Verdict: can't tell yet at a margin of 2 %: about "*" more runs of each would most likely decide it."* ]] ||
  fail "the comparison's verdict: $report"
screenshot 3-comparison

probe close "$title" || fail "could not ask the results window to close"
wait_until 60 "the results program did not end after its window closed" process_ended "$pid"
pid=""
echo "PASS"
