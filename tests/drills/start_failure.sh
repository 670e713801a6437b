#!/usr/bin/env bash
# Drill: the program fails at its start, before its window shows: a copy of it whose banner cannot
# be decoded (the picture's first bytes zeroed in the program file). The error box says why, the
# program ends once the box is answered, and it has put nothing back: the configuration and a
# backup beside it, left by a run that never closed (which a close would put back), are as they
# were.
# A picture of the screen with the box is left in the work folder (error-box.png).
# Needs the test bed of ./dev test: WINEPREFIX, HOME, DISPLAY and VANTREL_WINE.
set -euo pipefail
program=$1 stand_in=$2 probe=$3 fixture=$4 banner=$5 work=$6
wine=${VANTREL_WINE:-wine}

source "$(dirname "${BASH_SOURCE[0]}")/../blackbox/test_bed.sh"
fresh_config
printf '[Engine.GameEngine]\r\nleft=by a run that never closed\r\n' >"$config.bak"
cp "$config.bak" "$work/left.bak"

damaged="$work/game/Vantrel.exe"
python3 - "$program" "$banner" "$damaged" <<'PY'
import sys
program = bytearray(open(sys.argv[1], 'rb').read())
start = open(sys.argv[2], 'rb').read()[:64]
at = program.find(start)
if at < 0 or program.find(start, at + 1) >= 0:
    sys.exit('the banner is not in the program exactly once')
program[at:at + 2] = b'\0\0'  # the JPEG's start-of-image marker
open(sys.argv[3], 'wb').write(program)
PY

start_shown 60 Vantrel "$work/game" "$damaged" || fail "no window titled Vantrel appeared (waited 60 s)"
message=$(probe message Vantrel) || fail "the window titled Vantrel is not a message box"
[[ "$message" == "The picture cannot be read: "*. ]] || fail "the error box says: $message"
import -display "$DISPLAY" -window root "$work/error-box.png" || true  # left for a look
state_is main=0 || fail "a main window is there beside the error box: $last_state"
probe click Vantrel OK || fail "no OK button in the error box"
wait_until 60 "the program did not end once its error box was answered" process_ended "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 1 ] || fail "the program ended with exit status $status, not 1"
cmp -s "$fixture" "$config" || fail "the configuration was changed"
cmp -s "$work/left.bak" "$config.bak" || fail "the backup left beside it was changed or put back"
[ ! -e "$config.replaced" ] || fail "a replaced file was kept, as if the backup had been put back"
echo "PASS"
