# Drives the running program from outside with real clicks, for the black-box scripts. Source it
# after test_bed.sh, with `wine`, `probe` (control_probe.exe), `fixture` and `log` set. It keeps the
# program's process in $pid and its main window in $window.
pid=""

start_in() {  # folder program-path-as-wine-sees-it: started there, as a player starts it
  start_shown 60 Vantrel "$1" "$2" || fail "the main window did not appear"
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


stop_program() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; }
