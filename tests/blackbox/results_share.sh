#!/usr/bin/env bash
# Sharing from the results program, seen from outside: a run selected and copied, its text read
# from the clipboard by another program; a report and a picture saved through the system's Save
# dialog with a name typed into it, each file whole and nothing of its writing beside it.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 probe=$4 fixtures=$5 work=$6

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"

title="Vantrel Results"
fresh_stats
cp "$fixtures"/* "$stats/"
rm -rf "$work/shared" && mkdir -p "$work/shared"
shared_windows=$("$wine" winepath -w "$work/shared" 2>/dev/null | tr -d '\r')

rows() { probe rows "$title"; }
has_rows() { [ "$(rows | wc -l)" -gt 0 ]; }
clipboard() { probe clipboard; }
screenshot() { import -display "$DISPLAY" -window root "$work/share-$1.png" || true; }
clipboard_starts() { [[ "$(clipboard)" == "$1"* ]]; }
save_dialog_shown() { xdotool search --onlyvisible --name '^Save As$' >/dev/null; }
save_dialog_gone() { ! save_dialog_shown; }
file_there() { [ -s "$1" ]; }
# Clicks a share button, gives the Save dialog a file name and waits for the file.
save_through_dialog() {  # button file-name
  probe click "$title" "$1" || fail "no $1 button"
  wait_until 60 "the Save dialog did not open for $1" save_dialog_shown
  probe save-as "Save As" "$shared_windows\\$2" || fail "could not type the file name into the Save dialog"
  wait_until 60 "the Save dialog did not close" save_dialog_gone
  wait_until 60 "$2 was not written" file_there "$work/shared/$2"
}

start_shown 120 "$title" "$work" "$program" || fail "the results window did not appear (waited 120 s)"
wait_until 120 "the results window did not show its list" has_rows
# Newest first: the DM-Deck run of 2008-01-16 is the second row.
[[ "$(rows | sed -n 2p)" == "2008-01-16 19:02:44 | DM-Deck | "* ]] || fail "the second row: $(rows | sed -n 2p)"
probe select "$title" 1 || fail "could not select the run"

# --- Copy: the words, then a table a spreadsheet pastes into cells ------------------------------------
probe click "$title" "&Copy" || fail "no Copy button"
wait_until 60 "the clipboard did not get the run's words" clipboard_starts "DM-Deck, bot match, 2008-01-16 19:02:44: "
copied=$(clipboard)
header=$(echo "$copied" | grep -m1 $'^Date and time\t') || fail "no table on the clipboard: $copied"
run_line=$(echo "$copied" | grep -m1 $'^2008-01-16 19:02:44\tDM-Deck\t') || fail "no line of the run: $copied"
[ "$(echo "$header" | awk -F'\t' '{ print NF }')" = "$(echo "$run_line" | awk -F'\t' '{ print NF }')" ] ||
  fail "the run's line and the header differ in cells: $copied"

# --- Save report...: one page, the run's words in it, nothing beside it ------------------------------
save_through_dialog "Save re&port..." "deck.html"
page="$work/shared/deck.html"
[[ "$(head -c 15 "$page")" == "<!DOCTYPE html>" ]] || fail "the report is not a page: $(head -c 200 "$page")"
grep -q "DM-Deck, bot match, 2008-01-16 19:02:44: " "$page" || fail "the report does not name the run"
grep -q "<svg " "$page" || fail "the report has no chart"
! grep -qi "<script\|http" "$page" || fail "the report holds a script or an address"
[ "$(ls "$work/shared")" = "deck.html" ] || fail "beside the report: $(ls "$work/shared")"

# --- Save picture...: a PNG at twice the chart's width, its caption under the chart -------------
save_through_dialog "Save p&icture..." "deck.png"
python3 - "$work/shared/deck.png" <<'PY' || fail "the picture is not a PNG of an even width"
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n' and data[12:16] == b'IHDR', 'not a PNG'
width, height = struct.unpack('>II', data[16:24])
assert width > 100 and height > 50 and width % 2 == 0, (width, height)
PY
screenshot saved
[ "$(ls "$work/shared" | sort | tr '\n' ' ')" = "deck.html deck.png " ] || fail "in the folder: $(ls "$work/shared")"

probe close "$title" || fail "could not ask the results window to close"
wait_until 60 "the results program did not end after its window closed" process_ended "$pid"
pid=""
echo "PASS"
