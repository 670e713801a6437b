# shellcheck shell=bash
# What the scripts that drive a series of the results program read from outside: its report, its
# progress line, its lists, its Run again dialog and the configuration, and the series' first run. Source it after
# one_second_runs.sh.
title="Vantrel Results"
report_has() { [[ "$(probe edit-text "$title")" == *"$1"* ]]; }
# The series' progress line, above the report.
progress_has() { [[ "$(probe text-in "$title" "Series: ")" == *"$1"* ]]; }
dialog_shown() { xdotool search --onlyvisible --name '^Run again$' >/dev/null; }
# A list's rows, newest first (0: the runs, 1: the series).
rows() { probe rows "$title" 100 "${1:-0}"; }
rows_are() { [ "$(rows "$1" | grep -c .)" -eq "$2" ]; }
# Opens the dialog on the series list's only series (or, given 0, the run list's first run) and
# starts it with the defaults (a warm-up, 3 runs until settled, 10 s pauses). Each script names
# its screenshots with its own screenshot().
run_again_with_defaults() {  # screenshot name [list]
  probe select-in "$title" "${2:-1}" 0 || fail "could not select the series or the run"
  probe click "$title" "Run &again..." || fail "no Run again button"
  wait_until 60 "the Run again dialog did not appear" dialog_shown
  [[ "$(probe edit-text "Run again")" == *"CTF-Coret, bot match"* ]] || fail "the dialog shows: $(probe edit-text "Run again")"
  screenshot "$1"
  probe click "Run again" "&Start" || fail "no Start button"
}
config_is_original() { cmp -s "$fixture" "$config" && [ ! -e "$config.bak" ]; }
# The series' first run: one Run of one second in the main program, which then exits.
one_run_of_main() {
  fresh_config
  start_program
  activate "$window" main
  set_one_second
  run_once 1 1
  press "$window" main alt+e "Alt+E" state_is main=0
  ended_and_restored "Exit"
}
