#!/usr/bin/env bash
# Every view of the results program counts a series' runs alike, read from outside: one Run of the
# main program, then the results program runs it again with the dialog's defaults (3 runs, a
# warm-up, 10 s pauses) through a stand-in game that crashes once, at the first counted run. The
# run list's Series column, the run list's CSV export, the series list and the ending's sentence
# all count the earlier run as run 1, name the warm-up, the failed launch and its retry, and agree
# on 3 new runs and 4 in the series. Screenshots are left in the work folder (counts-*.png).
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 results=$3 stand_in=$4 probe=$5 fixture=$6 work=$7

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"
source "$(dirname "${BASH_SOURCE[0]}")/one_second_runs.sh"
source "$(dirname "${BASH_SOURCE[0]}")/series_bed.sh"
fresh_stats
screenshot() { import -display "$DISPLAY" -window root "$work/counts-$1.png" || true; }
rm -rf "$work/shared" && mkdir -p "$work/shared"
shared_windows=$("$wine" winepath -w "$work/shared" 2>/dev/null | tr -d '\r')

# The run list's last column, the series', newest first.
series_column() { rows 0 | awk -F' [|] ' '{ print $NF }'; }
save_dialog_shown() { xdotool search --onlyvisible --name '^Save As$' >/dev/null; }
save_dialog_gone() { ! save_dialog_shown; }
file_there() { [ -s "$1" ]; }

# --- one Run of the main program: the series' first run ------------------------------------------
one_run_of_main

# --- the results program runs it again; its first counted run crashes once ------------------------
rm -f "$log.starts"
start_shown 120 "$title" "$work" VANTREL_STAND_IN_NO_CHART_AT=2 "$results" ||
  fail "the results window did not appear (waited 120 s)"
wait_until 120 "the results window did not list the run" rows_are 0 1
run_again_with_defaults 1-dialog
wait_until 60 "the series did not start" report_has "Running again: CTF-Coret, bot match"
# The crashed run's chart is waited for a while; its retry, a one-second game, is over sooner than a
# look from outside may come (the series' tests name it natively).
wait_until 120 "the crashed run was not waited for" \
  progress_has "Run 1 of 3 new (run 2 of the series), the game has ended; waiting for its chart"
screenshot 1-crashed
wait_until 400 "the series did not end" report_has "The series has ended: "
report=$(probe edit-text "$title")
[[ "$report" == *"The series has ended: 3 new runs done, 4 in the series: "*" % of the mean."* ]] ||
  fail "the ending: $report"
config_is_original || fail "the configuration is not the original after the series"
journal_runs_are 6 || fail "the journal does not hold the Run and the series' five launches"

# --- the lists: the same runs, counted alike -------------------------------------------------------
wait_until 60 "the run list did not show the six launches" rows_are 0 6
screenshot 2-ended
expected=$'run 4\nrun 3\nrun 2, a retry\nfailed\nwarm-up\nrun 1'
[ "$(series_column)" = "$expected" ] || fail "the Series column, newest first: $(series_column)"
series=$(rows 1)
[ "$(echo "$series" | grep -c .)" -eq 1 ] || fail "the series list shows: $series"
[ "$(echo "$series" | awk -F' [|] ' '{ print $4 }')" = 4 ] || fail "the series counts: $series"
# The spread with the same decimals in its column and in the sentences about it.
spread=$(echo "$series" | awk -F' [|] ' '{ print $7 }')
[[ "$(echo "$series" | awk -F' [|] ' '{ print $8 }')" == *"the spread is $spread % of the mean"* ]] ||
  fail "the series list's spread and its advice differ: $series"
[[ "$report" == *"4 in the series: $spread % of the mean."* ]] || fail "the ending's spread is not the list's $spread: $report"

# --- the run list's export: the same column ----------------------------------------------------------
probe click "$title" "&Export to CSV..." || fail "no Export button"
wait_until 60 "the Save dialog did not open for the export" save_dialog_shown
probe save-as "Save As" "$shared_windows\\runs.csv" || fail "could not type the file name into the Save dialog"
wait_until 60 "the Save dialog did not close" save_dialog_gone
wait_until 60 "the export was not written" file_there "$work/shared/runs.csv"
exported=$(python3 - "$work/shared/runs.csv" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
column = rows[0].index('Series')
print('\n'.join(row[column] for row in rows[1:]))
PY
)
[ "$exported" = "$expected" ] || fail "the export's Series column, as listed: $exported"

probe close "$title" || fail "could not ask the results window to close"
wait_until 60 "the results program did not end after its window closed" process_ended "$pid"
pid=""
config_is_original || fail "the configuration is not the original once the results program has ended"
echo "PASS"
