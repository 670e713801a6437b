#!/usr/bin/env bash
# Drill: the configuration file is a symbolic link to the player's own copy elsewhere (a synced
# folder). Run writes through the link; the close must put that copy back byte for byte and leave
# the link as it was.
# Needs the test bed of ./dev test: WINEPREFIX, HOME, DISPLAY and VANTREL_WINE.
set -euo pipefail
program=$1 stand_in=$2 probe=$3 fixture=$4 work=$5
wine=${VANTREL_WINE:-wine}

source "$(dirname "${BASH_SOURCE[0]}")/../blackbox/test_bed.sh"
own_copy="$work/synced/UTEngine.ini"
mkdir -p "$work/synced"
cp "$fixture" "$own_copy"; chmod u+w "$own_copy"  # the fixture itself is read-only
rm -f "$config" "$config.bak"
ln -s "$own_copy" "$config"

pid=""
cleanup() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -f "$config" "$config.bak"; }
trap cleanup EXIT

start_shown 60 Vantrel "$work/game" "$program" || fail "the main window did not appear (waited 60 s)"
wait_for 60 probe alt r || fail "the main window did not appear for Alt+R"
wait_for 60 test -s "$log" || fail "the game was not started"
[ -L "$config" ] || fail "the run replaced the link"
cmp -s "$fixture" "$own_copy" && fail "the run did not write through the link"
cmp -s "$fixture" "$config.bak" || fail "the backup is not the original"

probe close || fail "could not ask the window to close"
wait_for 60 bash -c "! kill -0 $pid" || fail "the program did not end"
pid=""
[ "$(readlink "$config")" = "$own_copy" ] || fail "the link is not as it was"
cmp -s "$fixture" "$own_copy" || fail "the player's own copy was not restored byte for byte"
[ ! -e "$config.bak" ] || fail "the backup is still there"
echo "PASS"
