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
fresh_config "$own_copy"

start_program
probe alt r || fail "could not press Alt+R"
wait_for 60 test -s "$log" || fail "the game was not started"
[ -L "$config" ] || fail "the run replaced the link"
cmp -s "$fixture" "$own_copy" && fail "the run did not write through the link"
cmp -s "$fixture" "$config.bak" || fail "the backup is not the original"

probe close || fail "could not ask the window to close"
ended_and_restored "closed"  # through the link: the player's own copy
[ "$(readlink "$config")" = "$own_copy" ] || fail "the link is not as it was"
echo "PASS"
