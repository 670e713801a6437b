#!/usr/bin/env bash
# Drill: the results program crashes (an access violation on a thread of its own, made from
# outside, as a fault of ours would be). While a Run of the main program holds the configuration's
# backup, the crash leaves both files as they are: the backup is not the results program's. While
# a series of its own holds it, its last resort puts the configuration back byte for byte before
# the system ends it.
# Needs the test bed of ./dev test: WINEPREFIX, HOME, DISPLAY and VANTREL_WINE.
set -euo pipefail
program=$1 results=$2 stand_in=$3 probe=$4 fixture=$5 work=$6
wine=${VANTREL_WINE:-wine}

source "$(dirname "${BASH_SOURCE[0]}")/../blackbox/test_bed.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../blackbox/one_second_runs.sh"
fresh_stats
title="Vantrel Results"
series_rows_are() { [ "$(probe rows "$title" 100 1 | grep -c .)" -eq "$1" ]; }
dialog_shown() { xdotool search --onlyvisible --name '^Run again$' >/dev/null; }
crash_results() {  # when
  probe crash "$title" || fail "could not make the results program crash $1"
  # Ended by the system: its exit status is Wine's, which says nothing of the crash.
  wait_until 60 "the results program did not end after its crash $1" process_ended "$pid"
  pid=""
}

# --- a Run of the main program holds the backup ---------------------------------------------------
fresh_config
start_program
main_pid=$pid
activate "$window" main
set_one_second
run_once 1 1
cp "$config" "$work/written.ini"
start_shown 120 "$title" "$work" "$results" || fail "the results window did not appear (waited 120 s)"
wait_until 120 "the results window did not list the run's series" series_rows_are 1
crash_results "beside the main program's Run"
cmp -s "$work/written.ini" "$config" || fail "the crash changed the configuration the main program's Run wrote"
cmp -s "$fixture" "$config.bak" || fail "the crash changed or took the main program's backup"
pid=$main_pid
probe close || fail "could not ask the main window to close"
ended_and_restored "the main program closed after the crash"

# --- a series of its own holds the backup ---------------------------------------------------------
start_shown 120 "$title" "$work" "$results" || fail "the results window did not appear again"
wait_until 120 "the results window did not list the run's series" series_rows_are 1
probe select-in "$title" 1 0 || fail "could not select the series"
probe click "$title" "Run &again..." || fail "no Run again button"
wait_until 60 "the Run again dialog did not appear" dialog_shown
probe click "Run again" "&Start" || fail "no Start button"
wait_until 60 "the series did not start its warm-up" journal_runs_are 2
[ -e "$config.bak" ] || fail "no backup while the series runs"
cmp -s "$fixture" "$config" && fail "the series did not write the configuration"
crash_results "mid-series"
cmp -s "$fixture" "$config" || fail "the configuration was not put back byte for byte after the crash"
[ ! -e "$config.bak" ] || fail "the backup is still there after the crash"
echo "PASS"
