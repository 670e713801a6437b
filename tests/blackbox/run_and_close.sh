#!/usr/bin/env bash
# Starts Vantrel.exe in a folder that holds the stand-in game, presses Alt+R, checks what the game
# was started with and that the configuration was written, closes the window from outside and
# checks the configuration is back byte for byte. Leaves a screenshot in the work folder.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 closer=$4 fixture=$5 work=$6

fail() { echo "FAIL: $*" >&2; exit 1; }
wait_for() {  # tries seconds command...
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 1; done
  return 1
}

rm -rf "$work"; mkdir -p "$work/game"
cp "$stand_in" "$work/game/UT3.exe"
log="$work/stand_in.log"

profile=$("$wine" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
config_dir=$("$wine" winepath -u "$profile\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config" 2>/dev/null)
mkdir -p "$config_dir"
config="$config_dir/UTEngine.ini"
rm -f "$config.bak"
cp "$fixture" "$config"; chmod u+w "$config"  # the fixture itself is read-only

cd "$work/game"
VANTREL_STAND_IN_LOG="Z:$log" "$wine" "$program" >/dev/null 2>&1 &
pid=$!
cleanup() { kill "$pid" 2>/dev/null || true; rm -f "$config" "$config.bak"; }
trap cleanup EXIT

wait_for 60 xdotool search --name '^Vantrel$' || fail "the main window did not appear"
window=$(xdotool search --name '^Vantrel$' | head -n 1)
sleep 2  # let it paint before the picture is taken
import -display "$DISPLAY" -window root "$work/screenshot.png" || true

# No window manager on the test display: the keyboard follows the input focus we set.
xdotool mousemove --window "$window" 40 40 || true
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 1
xdotool key --clearmodifiers alt+r
wait_for 60 test -s "$log" || fail "the game was not started"
sleep 1
expected="args=CTF-Coret?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=1920 -ResY=1200 -unattended -novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup"
actual=$(head -n 1 "$log" | tr -d '\r')
[ "$actual" = "$expected" ] || fail "the game was started with: $actual"
cmp -s "$fixture" "$config" && fail "the configuration was not written"
cmp -s "$fixture" "$config.bak" || fail "the backup is not the original"

"$wine" "$closer" || fail "could not ask the window to close"
wait_for 60 bash -c "! kill -0 $pid" || fail "the program did not end"
cmp -s "$fixture" "$config" || fail "the configuration was not restored byte for byte"
[ ! -e "$config.bak" ] || fail "the backup is still there"
echo "PASS"
