#!/usr/bin/env bash
# The same benchmark on two systems: one Run in the test bed's Wine prefix, one in a second prefix
# made here and set to report another Windows version (winecfg's version setting), both with the
# same Documents folder and so the same statistics folder. The results program, read from outside,
# lists two series of the same settings that differ in the system alone, and their comparison names
# the Windows version as the one difference. A screenshot is left in the work folder.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 results=$3 stand_in=$4 probe=$5 fixture=$6 work=$7

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"
source "$(dirname "${BASH_SOURCE[0]}")/one_second_runs.sh"
fresh_stats

first_prefix=$WINEPREFIX
second_prefix="$work/second-prefix"
in_second_prefix() { WINEPREFIX="$second_prefix" "$@"; }
# Its own wineserver, ended on the way out; its Documents folder is HOME's, as the first one's is.
# It reports another Windows version than the first prefix did.
make_second_prefix() {  # winecfg's name of the version
  at_exit 'in_second_prefix wineserver -k >/dev/null 2>&1'
  in_second_prefix "$wine" wineboot -i >/dev/null 2>&1 || true
  in_second_prefix wineserver -w
  in_second_prefix "$wine" reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1 ||
    fail "could not set the second prefix's Windows version"
  in_second_prefix wineserver -p </dev/null >/dev/null 2>&1 || true
}
windows_of() { sed -n "$1p" "$journal" | tr -d '\r' | grep -oE ',(6|10)\.[0-9]+\.[0-9]+,' | head -n 1 | tr -d ,; }

one_run() {  # number
  start_program
  activate "$window" main
  set_one_second
  run_once "$1" 1
  press "$window" main alt+e "Alt+E" state_is main=0
  ended_and_restored "Exit"
}

fresh_config
one_run 1
if [[ "$(windows_of 2)" == 10.* ]]; then make_second_prefix win7; else make_second_prefix win10; fi
export WINEPREFIX="$second_prefix"
one_run 2
export WINEPREFIX="$first_prefix"
[ -n "$(windows_of 2)" ] && [ -n "$(windows_of 3)" ] && [ "$(windows_of 2)" != "$(windows_of 3)" ] ||
  fail "the two Runs were not journalled with two Windows versions: \"$(windows_of 2)\" and \"$(windows_of 3)\""

# --- the results program ----------------------------------------------------------------------------
title="Vantrel Results"
rows() { probe rows "$title" 100 "${1:-0}"; }
rows_are() { [ "$(rows "$1" | grep -c .)" -eq "$2" ]; }
start_shown 120 "$title" "$work" "$results" || fail "the results window did not appear (waited 120 s)"
wait_until 120 "the results window did not list the two runs" rows_are 0 2
wait_until 60 "the results window did not list two series" rows_are 1 2
series=$(rows 1)
for version in "$(windows_of 2)" "$(windows_of 3)"; do
  [ "$(grep -c ", Windows $version" <<<"$series")" -eq 1 ] || fail "no one series on Windows $version:
$series"
done

report_has() { [[ "$(probe edit-text "$title")" == *"$1"* ]]; }
probe select-in "$title" 1 0 1 || fail "could not select both series"
wait_until 60 "the report did not compare the two series" report_has "B - A, "
report=$(probe edit-text "$title")
[[ "$report" == *"B - A, Windows "?*" against "?*": "* ]] || fail "the comparison does not name the Windows version alone: $report"
[[ "$report" != *"cannot be put down to one of them"* ]] || fail "the comparison sees more than one difference: $report"
screenshot two-systems

probe close "$title" || fail "could not ask the results window to close"
wait_until 60 "the results program did not end after its window closed" process_ended "$pid"
pid=""
echo "PASS"
