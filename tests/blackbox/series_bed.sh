# shellcheck shell=bash
# What the scripts that drive a series of the results program read from outside: its report, its
# progress line, its Run again dialog and the configuration, and the series' first run. Source it after
# one_second_runs.sh.
title="Vantrel Results"
report_has() { [[ "$(probe edit-text "$title")" == *"$1"* ]]; }
# The series' progress line, above the report.
progress_has() { [[ "$(probe text-in "$title" "Series: ")" == *"$1"* ]]; }
dialog_shown() { xdotool search --onlyvisible --name '^Run again$' >/dev/null; }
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
