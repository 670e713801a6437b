# shellcheck shell=bash
# Shared by the scripts that drive the real program from outside. Source it after setting
# `wine`, `stand_in` and `work` (and `program`, `fixture` and `probe`, the path of control_probe,
# for the functions that start and watch the program and check the configuration). It gives `fail`,
# the waits below, `probe` (control_probe run under Wine), a game folder holding the stand-in game
# ($work/game), its log path ($log) and the configuration file of the prefix's Documents folder
# ($config, its folder created). On the way out, however the script ends, it stops the program it
# started, takes away the configuration it laid out and runs the steps given to `at_exit`.
#
# Every wait is for a condition, polled, with a generous limit: under emulation and beside other
# test runs the program can be many times slower than usual, and a fixed pause is either too long
# or, once in a while, too short.
# The test's lane first: its Wine prefix, HOME and display are what everything below uses.
source "$(dirname "${BASH_SOURCE[0]}")/../support/lane.sh"

# A failure leaves a picture of the screen as it was in the work folder.
fail() {
  echo "FAIL: $*" >&2
  [ -z "${work:-}" ] || [ -z "${DISPLAY:-}" ] || import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null || true
  exit 1
}

pid=""            # the program started last, until it has ended
laid_config=""    # set once fresh_config has laid out a configuration
laid_stats=""     # set once fresh_stats has emptied the statistics folder
exit_steps=()
at_exit() { exit_steps+=("$1"); }  # "command": run on the way out, after the program is stopped
run_exit_steps() {
  # Only the script itself: a start's subshell stopped before it became the program inherits this.
  [ "$BASHPID" = "$$" ] || return 0
  stop_program
  local step
  for step in "${exit_steps[@]}"; do eval "$step" || true; done
  [ -z "$laid_config" ] || rm -f "$config" "$config.bak" "$config.replaced"
  [ -z "$laid_stats" ] || rm -rf "$stats"
}
trap run_exit_steps EXIT
stop_program() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; }

wait_for() {  # seconds command...: true once the command succeeds, false when the time is up
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

wait_until() {  # seconds "what did not happen" command...: fails the test when the time is up
  local seconds=$1 what=$2; shift 2
  wait_for "$seconds" "$@" || fail "$what (waited ${seconds} s)${last_state:+; last seen: $last_state}"
}

process_ended() { ! kill -0 "$1" 2>/dev/null; }

probe() { "$wine" "$probe" "$@" 2>/dev/null | tr -d '\r'; }  # verb [arguments...]

# --- the program's state, read from inside Wine by the probe ------------------------------------
last_state=""  # what the last check saw, for the failure message
state_is() {  # key=value...: true when the state holds all of them now
  last_state=$(probe state | tr '\n' ' ')
  last_state=${last_state% }
  for pair in "$@"; do [[ " $last_state " == *" $pair "* ]] || return 1; done
}

# No window manager on the test display: the keyboard goes to the X input focus, which we set;
# Wine then makes that window its foreground window. Both must have happened before a key is sent.
activate() {  # X window, the program's name for it (main or customize)
  xdotool mousemove --window "$1" 40 40 || true
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" || true
  wait_until 60 "the $2 window did not become the active window" is_active "$1" "$2"
}
is_active() { has_x_focus "$1" && state_is "foreground=$2"; }
has_x_focus() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) || focus=none
  [ "$focus" = "$1" ] || { last_state="the X input focus is on window $focus, not $1"; return 1; }
}

# Sends one key (xdotool's name for it) to the active window, then waits for what it must bring
# about, so that a key that went astray is reported at the step where it was lost. The state read
# by the step before, if it shows the window in front, need not be read again: each read starts a
# program under Wine, which is slow on a busy machine.
press() {  # X window, its name, key, "step", condition command...
  local window=$1 name=$2 key=$3 step=$4 seen=$last_state; shift 4
  has_x_focus "$window" && { [[ " $seen " == *" foreground=$name "* ]] || state_is "foreground=$name"; } ||
    fail "$step: the $name window is not active before the key; last seen: $last_state"
  xdotool key --clearmodifiers "$key"
  wait_until 60 "$step: $key did not take effect" "$@"
}

# A fresh copy of the player's configuration ($fixture), writable whatever the fixture's own mode,
# without a backup or a game log left from before. Given a path, the copy is made there and the
# configuration file is a symbolic link to it, as a player's synced copy would be.
fresh_config() {  # [own copy]
  local copy=${1:-$config}
  laid_config=1
  rm -f "$config" "$config.bak" "$config.replaced" "$log"
  mkdir -p "$(dirname "$copy")"
  cp "$fixture" "$copy"; chmod u+w "$copy"
  [ "$copy" = "$config" ] || ln -s "$copy" "$config"
}

# An empty statistics folder ($stats), where the game writes its charts and Vantrel its journal;
# taken away on the way out.
fresh_stats() { laid_stats=1; rm -rf "$stats"; mkdir -p "$stats"; }

# The program ended (by `what`) and put the player's configuration back byte for byte.
ended_and_restored() {  # what ended it
  wait_until 60 "the program did not end ($1)" process_ended "$pid"
  pid=""
  cmp -s "$fixture" "$config" || fail "the configuration was not restored byte for byte ($1)"
  [ ! -e "$config.bak" ] || fail "the backup is still there ($1)"
}

# Starts a program the way every script does: from `folder`, with the stand-in's log set and any
# further environment given as NAME=value, and waits until a window of that title shows. Sets $pid
# and $window (its X window: the started process's own, never another copy's). Fails, saying so, when the program ended first (with its exit
# status); returns 1 when it runs but showed no such window in time, for the caller to say what it
# knows of it.
start_shown() {  # seconds title folder [NAME=value...] program-as-wine-sees-it
  local seconds=$1 title=$2 folder=$3; shift 3
  (cd "$folder" && VANTREL_STAND_IN_LOG="Z:$log" exec env "${@:1:$#-1}" "$wine" "${@: -1}" >/dev/null 2>&1) &
  pid=$!
  wait_for "$seconds" shown_or_ended "$title" || true
  if process_ended "$pid"; then
    local status=0
    wait "$pid" || status=$?
    pid=""
    fail "the program ended before its window \"$title\" appeared (exit status $status)"
  fi
  # Asked again until it answers: a search of the display fails outright (BadWindow) when another
  # window goes while it looks, as the last program's windows may just then.
  wait_for 10 window_found "$title" || true
  [ -n "$window" ]
}
window_found() { window=$(window_titled "$1"); }
shown_or_ended() { process_ended "$pid" || window_titled "$1"; }
window_titled() { xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" | head -n 1 | grep .; }

# Vantrel started as a player starts it, from the game folder unless told otherwise, until its
# main window shows, has faded in and answers.
start_program() {  # [folder [program-as-wine-sees-it]]
  if ! start_shown 60 Vantrel "${1:-$work/game}" "${2:-$program}"; then
    state_is main=1 || true
    fail "the main window did not appear (waited 60 s); the program runs; inside Wine: $last_state"
  fi
  wait_until 60 "the main window did not fade in" state_is main_visible=1 alpha=255
  # Shown is not yet ready: the window maps before the message loop takes its first message.
  wait_for 120 probe answers || fail "the program does not answer after its start"
}

still_answers() {  # what was just done
  kill -0 "$pid" 2>/dev/null || fail "the program ended after $1"
  # Waited for, not asked once: on a busy machine the emulated program may take its time with a
  # repaint, while one stopped in a crash dialog never answers.
  wait_for 120 probe answers || fail "the program stopped answering after $1"
}

click() {  # control text: a real click in the middle of it
  local at
  wait_for 60 probe center "$1" || fail "no visible control \"$1\""
  at=$(probe center "$1") || fail "the control \"$1\" went away"
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
}

rm -rf "$work"; mkdir -p "$work/game"
cp "$stand_in" "$work/game/UT3.exe"
log="$work/stand_in.log"

profile=$("$wine" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
config_dir=$("$wine" winepath -u "$profile\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config" 2>/dev/null)
mkdir -p "$config_dir"
config="$config_dir/UTEngine.ini"
stats="$config_dir/../Stats"
