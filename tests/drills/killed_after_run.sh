#!/usr/bin/env bash
# Drill: the program is killed without warning after a Run, so it never closes. The next start,
# closed normally, must put the user's configuration back byte for byte.
# Needs the test bed of ./dev test: WINEPREFIX, HOME, DISPLAY and VANTREL_WINE.
set -euo pipefail
program=$1 stand_in=$2 closer=$3 fixture=$4 work=$5
wine=${VANTREL_WINE:-wine}

source "$(dirname "${BASH_SOURCE[0]}")/../blackbox/test_bed.sh"
rm -f "$config.bak"
cp "$fixture" "$config"; chmod u+w "$config"  # writable, whatever the fixture's own mode

pid=""
cleanup() { [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -f "$config" "$config.bak"; }
trap cleanup EXIT

start() {
  VANTREL_STAND_IN_LOG="Z:$log" "$wine" "$program" >/dev/null 2>&1 &
  pid=$!
  wait_for 60 xdotool search --name '^Vantrel$' || fail "the main window did not appear"
}

cd "$work/game"
start
window=$(xdotool search --name '^Vantrel$' | head -n 1)
sleep 2
xdotool mousemove --window "$window" 40 40 || true
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 1
xdotool key --clearmodifiers alt+r
wait_for 60 test -s "$log" || fail "the game was not started"
cmp -s "$fixture" "$config" && fail "the configuration was not written"

# Killed: only this program's process, nothing else of the prefix.
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=""
wait_for 30 bash -c "! xdotool search --name '^Vantrel\$'" || fail "the window outlived its process"
cmp -s "$fixture" "$config.bak" || fail "the backup did not survive the kill"

start
"$wine" "$closer" || fail "could not ask the window to close"
wait_for 60 bash -c "! kill -0 $pid" || fail "the program did not end"
pid=""
cmp -s "$fixture" "$config" || fail "the configuration was not restored byte for byte"
[ ! -e "$config.bak" ] || fail "the backup is still there"
echo "PASS"
