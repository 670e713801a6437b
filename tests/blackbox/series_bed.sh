# shellcheck shell=bash
# What the scripts that drive a series of the results program read from outside: its report, its
# progress line, its Run again dialog and the configuration. Source it after one_second_runs.sh.
title="Vantrel Results"
report_has() { [[ "$(probe edit-text "$title")" == *"$1"* ]]; }
# The series' progress line, above the report.
progress_has() { [[ "$(probe text-in "$title" "Series: ")" == *"$1"* ]]; }
dialog_shown() { xdotool search --onlyvisible --name '^Run again$' >/dev/null; }
config_is_original() { cmp -s "$fixture" "$config" && [ ! -e "$config.bak" ]; }
