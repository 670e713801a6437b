#!/usr/bin/env bash
# The results program from outside on a run journal of 1,000,000 launches (about 130 MB) and one
# chart: it reads the journal, and reads it again on Refresh, without running out of memory, and
# the chart's run keeps the settings its launch was journaled with each time. Meanwhile the window
# is asked again and again whether it answers: the slowest answer is printed against the goal of
# 100 ms, and a window frozen for a second fails.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 probe=$4 fixtures=$5 work=$6

here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/test_bed.sh"
source "$here/hostile_charts.sh"

title="Vantrel Results"
fresh_stats
write_long_journal "$stats" 1000000
(cd "$stats" && md5sum "Vantrel runs.csv" DM-Journal-FPS-PC.log) >"$work/before.md5"

report() { probe edit-text "$title"; }
first_line() { local text; text=$(report) && printf '%s' "${text%%$'\n'*}"; }
# Read through: the report's first line is no longer the progress, nor the one before.
read_through() { local line; line=$(first_line) && [ -n "$line" ] && [[ "$line" != Reading* ]] && [ "$line" != "$1" ]; }
# The newest run, the chart's: its level and resolution.
first_row() { probe rows "$title" 1 | awk -F' [|] ' '{print $2 " " $8}'; }

answering() {  # step, then the probe's verb and arguments after the title
  local step=$1 verb=$2 out; shift 2
  out=$(probe "$verb" "$title" "$@") || fail "$step: the window did not answer within a second: $out"
  printf '  %s\n' "${out%%$'\n'*}"
}

check_reading() {  # step, the report's first line before it
  answering "$1" answering Reading 20
  wait_until 600 "$1: the journal was not read within 10 minutes" read_through "$2"
  local text row
  text=$(report)
  printf '  %s\n' "${text%%$'\n'*}"
  [[ "$text" != *"Out of memory"* ]] || fail "$1: memory ran out: $text"
  row=$(first_row)
  [ "$row" = "DM-Journal 1920x1200" ] || fail "$1: the chart's run shows \"$row\", not its journaled level and resolution"
}

start_shown 120 "$title" "$work" "$program" ||
  fail "the results window did not appear (waited 120 s); the program runs: $(probe rows "$title" 1 || echo "no window titled $title")"
echo "reading:"
answering "starting" started-answering Reading
check_reading "reading" ""

echo "reading again, with two charts more:"
before=$(first_line)
# The second reading's report differs from the first, so it cannot be taken for it.
cp "$fixtures/DM-Deck-FPS-PC.log" "$stats/"
probe click "$title" "&Refresh" || fail "could not click Refresh"
check_reading "reading again" "$before"
kill -0 "$pid" 2>/dev/null || fail "the program ended after reading again"

first_level_is() { [ "$(probe rows "$title" 1 | awk -F' [|] ' '{print $2}')" = "$1" ]; }
echo "sorting the 1,000,003 runs by level, then back:"
probe sort "$title" 1 || fail "could not click the header"
answering "sorting" answering Reading 50
wait_until 300 "the list was not sorted by level" first_level_is DM-Deck
probe sort "$title" 1 || fail "could not click the header"
answering "sorting back" answering Reading 50
wait_until 300 "the list was not sorted back by level" first_level_is DM-Journal

probe close "$title" || fail "could not ask the results window to close"
wait_until 120 "the program did not end after its window closed" process_ended "$pid"
pid=""
(cd "$stats" && md5sum -c --quiet "$work/before.md5") || fail "the journal or the chart changed while the program read them"
echo "PASS"
