#!/usr/bin/env bash
# Drill: the program is killed without warning after a Run, so it never closes. The next start,
# closed normally, must put the user's configuration back byte for byte.
# Needs the test bed of ./dev test: WINEPREFIX, HOME, DISPLAY and VANTREL_WINE.
set -euo pipefail
program=$1 stand_in=$2 probe=$3 fixture=$4 work=$5
wine=${VANTREL_WINE:-wine}

source "$(dirname "${BASH_SOURCE[0]}")/../blackbox/test_bed.sh"
fresh_config

start_program
activate "$window" main
press "$window" main alt+r "Run" test -s "$log"
cmp -s "$fixture" "$config" && fail "the configuration was not written"

# Killed: only this program's process, nothing else of the prefix.
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=""
wait_until 30 "the window outlived its process" state_is main=0
cmp -s "$fixture" "$config.bak" || fail "the backup did not survive the kill"
cp "$config" "$work/written.ini"

start_program
probe close || fail "could not ask the window to close"
ended_and_restored "closed after the kill"
# The start that put the backup back did not make it, but the file it replaced is the backup with
# the Run's values over it: nothing of the player's, so nothing is kept beside it.
[ ! -e "$config.replaced" ] || fail "the benchmark's values were kept as the player's file"
echo "PASS"
