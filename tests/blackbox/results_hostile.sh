#!/usr/bin/env bash
# The results program from outside on a hostile statistics folder: a 50 MB series of 67,826 runs,
# 50 MB of chart headers, nine sparse 255 MiB files of zeros, two charts of 100,000 buckets and an
# ordinary chart. While it reads, compares, sorts, reads again and closes, the window must answer
# every time it is asked, within a second at the most (the slowest answer is printed against the
# goal of 100 ms, which a busy machine alone can miss); in the end it lists every run, the ordinary chart's among
# them, and the files are as they were.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 probe=$4 fixtures=$5 work=$6

here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/test_bed.sh"
source "$here/hostile_charts.sh"

title="Vantrel Results"

fresh_stats
write_long_series "$stats"
write_header_flood "$stats"
write_sparse_files "$stats"
write_wide_charts "$stats"
cp "$fixtures/DM-Deck-FPS-PC.log" "$stats/"
(cd "$stats" && md5sum DM-Series-FPS-PC.log DM-Flood-FPS-PC.log DM-Wide-FPS-PC.log DM-Deck-FPS-PC.log) >"$work/before.md5"

answering() {  # verb, step, then the probe's arguments after the title
  local verb=$1 step=$2 out; shift 2
  out=$(probe "$verb" "$title" "$@") || fail "$step: the window did not answer within a second: $out"
  # Its first line, without a pipe: a reader that stops early would fail the script's writer.
  printf '  %s\n' "${out%%$'\n'*}"
  last_answer=$out
}
start() {
  start_shown 120 "$title" "$work" "$program" ||
    fail "the results window did not appear (waited 120 s); the program runs: $(probe rows "$title" 1 || echo "no window titled $title")"
}

start
echo "reading:"
answering started-answering "reading" Reading
runs=67830  # the series, the two wide charts and the ordinary chart's two
[[ "$last_answer" == *"$runs runs read from"* ]] || fail "after reading, the report says: $last_answer"
[[ "$last_answer" == *"DM-Flood-FPS-PC.log: "*" more problems not listed"* ]] ||
  fail "the flood's problems are not summed up: $last_answer"
[[ "$last_answer" == *"DM-Wide-FPS-PC.log, line 1: the chart has 100000 buckets instead of 13; the first 64 are shown"* ]] ||
  fail "the wide charts are not reported: $last_answer"

echo "comparing the two wide charts:"
probe select "$title" 0 1 || fail "the window took more than a second over the selection of the two wide charts"
answering answering "comparing" Reading 10

echo "sorting by level, then back:"
probe sort "$title" 1 || fail "could not click the header"
answering answering "sorting" Reading 20
probe sort "$title" 1 || fail "could not click the header"
answering answering "sorting back" Reading 20

echo "reading again:"
probe click "$title" "&Refresh" || fail "could not click Refresh"
answering answering "reading again" Reading 5
[[ "$last_answer" == *"$runs runs read from"* ]] || fail "after reading again, the report says: $last_answer"
rows=$(probe rows "$title" 3 | cut -d'|' -f2 | tr -d ' ' | tr '\n' ' ')
# Sorted by level twice: descending.
[ "$rows" = "DM-Wide DM-Wide DM-Series " ] || fail "the list is no longer sorted by level: $rows"

echo "closing while reading:"
probe click "$title" "&Refresh" || fail "could not click Refresh"
closed=$(probe close-timed "$title") || fail "could not ask the window to close"
echo "  $closed"
# Hidden is gone for the player. Wine destroys the window itself only after waiting up to two
# seconds for a window manager to take note, and the test display has none.
hidden=${closed%% *}
[ "${hidden#hidden_ms=}" -le 1000 ] || fail "the window took more than a second to close: $closed"
wait_until 60 "the program did not end after its window closed" process_ended "$pid"
pid=""

(cd "$stats" && md5sum -c --quiet "$work/before.md5") || fail "a chart file changed while the program read it"
for i in 1 2 3 4 5 6 7 8 9; do
  [ "$(stat -c %s "$stats/DM-Sparse$i-FPS-PC.log")" -eq $((255 << 20)) ] || fail "DM-Sparse$i-FPS-PC.log changed"
done
echo "PASS"
