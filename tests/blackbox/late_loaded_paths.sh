#!/usr/bin/env bash
# The program loads the shell, the file dialog, the Documents folder lookup and Winsock at their
# first use. Drives each path that reaches one of them from outside and checks that the program
# did its work and still answers afterwards:
#   1. Run with the game beside the program (Documents folder, shell), then Result (shell);
#   2. Run without the game: the file dialog opens, is cancelled, and the run goes on, with no line
#      in the run journal for a game that never started;
#   3. the update check, in a build of the same program whose update address is a loopback server.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 program=$2 loopback_program=$3 port=$4 stand_in=$5 probe=$6 fixture=$7 work=$8

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"

server=""
at_exit '[ -z "$server" ] || kill "$server" 2>/dev/null'

close_and_check() {
  probe close || fail "could not ask the window to close ($1; the program $(probe answers && echo answers || echo "does not answer"))"
  ended_and_restored "$1"
}

# 1. Run with the game beside the program, then Result.
fresh_config
start_program
click "&Run"
wait_for 60 test -s "$log" || fail "Run did not start the game"
cmp -s "$fixture" "$config" && fail "Run did not write the configuration"
still_answers "Run"
# Result opens explorer on the statistics folder, which the game has made by then. (Where it does
# not exist, Wine's shell leaves the program waiting; Windows shows what it shows.)
fresh_stats
click "Re&sult"
wait_for 60 xdotool search --onlyvisible --name '^Stats$' || fail "Result did not open explorer on the statistics folder"
still_answers "Result"
probe close Stats || fail "could not close explorer's window"
wait_for 60 bash -c "! xdotool search --onlyvisible --name '^Stats\$'" || fail "explorer's window did not close"
still_answers "closing explorer's window"
close_and_check "Run and Result"

# 2. Run without the game beside the program: the file dialog asks for it; a cancel goes on with
# no game, and the configuration is written all the same.
fresh_config
fresh_stats
journal="$stats/Vantrel runs.csv"
printf 'launch time,version,level entry,map\r\n2026-12-14T20:15:03+01:00,0.2.0.45,CTF-Coret_bot,CTF-Coret\r\n' >"$journal"
cp "$journal" "$work/journal.before"
mkdir -p "$work/empty"
start_program "$work/empty"
click "&Run"
wait_for 60 xdotool search --onlyvisible --name '^UT3$' || fail "the file dialog did not open"
dialog=$(xdotool search --onlyvisible --name '^UT3$' | head -n 1)
still_answers "opening the file dialog"
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool key --window "$dialog" Escape
wait_for 60 bash -c "! xdotool search --onlyvisible --name '^UT3\$'" || fail "the file dialog did not close"
wait_for 60 bash -c "! cmp -s '$fixture' '$config'" || fail "the run did not go on after the cancel"
[ ! -e "$log" ] || fail "a game was started although none was picked"
still_answers "cancelling the file dialog"
# The Run's handler has returned once the window answers: a line would be there by now.
cmp -s "$work/journal.before" "$journal" || fail "the cancelled Run wrote to the run journal: $(tail -n 1 "$journal")"
close_and_check "Run without the game"

# 3. The update check against a server on the loopback that names another version.
requests="$work/requests.txt"
printf '9.9.9.9' >"$work/reply.txt"
python3 "$(dirname "${BASH_SOURCE[0]}")/version_service.py" "$port" "$work/reply.txt" "$requests" &
server=$!
fresh_config
start_program "$work/game" "$loopback_program"
# A click on the banner makes the window active; the pointer stays there, so with no window manager
# on the test display the keys go to it.
xdotool mousemove --window "$window" 60 60 click 1
wait_for 30 state_is foreground=main || fail "the main window did not become active"
xdotool key --clearmodifiers alt+a
wait_for 30 probe center "Search for Update" || fail "Alt+A did not show the About page"
click "Search for Update"
wait_for 60 probe center "Download now" || fail "the update check did not end with \"Download now\""
version_text=$(probe text "  Current Version: ")
[[ "$version_text" == *"Available Version: 9.9.9.9" ]] || fail "the update check showed: $version_text"
grep -qx 'GET /vantrel.php?section=Version&value=Full HTTP/1.1' "$requests" \
  || fail "the server saw: $(cat "$requests" 2>/dev/null)"
still_answers "the update check"
close_and_check "update check"
echo "PASS"
