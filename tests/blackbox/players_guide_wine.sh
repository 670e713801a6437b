#!/usr/bin/env bash
# The players' guide's steps for Wine, as a player follows them: Vantrel.exe put beside UT3.exe in
# the game's Binaries folder and started from there in the game's prefix, whose Documents folder
# already holds the game's configuration (`WINEPREFIX=... wine Vantrel.exe`). Run starts the game
# with the benchmark's command line and writes the configuration; Exit fades out, ends the program
# and puts the configuration back byte for byte.
# Needs the test bed of ./dev test: WINEPREFIX (the prefix the "game" lives in), HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 probe=$4 fixture=$5 work=$6

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"

binaries="$work/game/Binaries"
mkdir -p "$binaries"
cp "$stand_in" "$binaries/UT3.exe"
cp "$program" "$binaries/Vantrel.exe"
fresh_config

start_program "$binaries" Vantrel.exe
click "&Run"
wait_for 60 test -s "$log" || fail "Run did not start the game beside the program"
args=$(head -n 1 "$log" | tr -d '\r')
[[ "$args" == "args=CTF-Coret?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 "* ]] \
  || fail "the game was started with: $args"
cmp -s "$fixture" "$config" && fail "Run did not write the configuration in the prefix's Documents folder"
cmp -s "$fixture" "$config.bak" || fail "the backup is not the player's own file"
click "&Exit"
ended_and_restored "Exit"
echo "PASS"
