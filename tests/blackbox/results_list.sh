#!/usr/bin/env bash
# The results program from outside: started on a prefix whose statistics folder holds charts,
# damaged ones and a name outside the ANSI code page among them. The list is read from the running
# program, and every chart file must be byte for byte what it was.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 probe=$4 fixtures=$5 work=$6

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"

fresh_stats
mkdir -p "$work/before"
cp "$fixtures"/* "$stats/"
cp "$fixtures/DM-Deck-FPS-PC.log" "$stats/DM-Café-FPS-PC.log"
cp "$stats"/* "$work/before/"

rows() { probe rows "Vantrel Results"; }
has_rows() { [ "$(rows | wc -l)" -gt 0 ]; }

start_shown 120 "Vantrel Results" "$work" "$program" || fail "the results window did not appear (waited 120 s)"
wait_until 120 "the results window did not show its list" has_rows

# Newest first; runs of the same time in the order of their files' names. No run journal: the
# settings and the machine are unknown, and the last column, Series, is empty.
expected=$(sed 's/$/ | /' <<'ROWS'
2008-01-17 18:00:00 | VCTF-Suspense | fly-through | 60.01 | 3140 | 52.32 |  | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown
2008-01-16 19:02:44 | DM-Café | bot match | 60.03 | 2138 | 35.62 | 64.10 | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown
2008-01-16 19:02:44 | DM-Deck | bot match | 60.03 | 2138 | 35.62 | 64.10 | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown
2008-01-15 20:31:07 | DM-Café | bot match | 60.02 | 2467 | 41.10 | 78.40 | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown
2008-01-15 20:31:07 | DM-Deck | bot match | 60.02 | 2467 | 41.10 | 78.40 | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown
2008-01-14 21:10:05 | WAR-Torlan | unknown | 60.00 | 1725 | 28.75 | 42.00 | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown | unknown
ROWS
)
shown=$(rows)
[ "$shown" = "$expected" ] || fail "the list shows:
$shown
expected:
$expected"

probe close "Vantrel Results" || fail "could not ask the results window to close"
wait_until 60 "the program did not end after its window closed" process_ended "$pid"
pid=""

for file in "$work/before"/*; do
  cmp -s "$file" "$stats/$(basename "$file")" || fail "$(basename "$file") changed while the program read it"
done
[ "$(ls "$stats" | wc -l)" -eq "$(ls "$work/before" | wc -l)" ] || fail "the statistics folder holds other files now: $(ls "$stats")"
echo "PASS"
