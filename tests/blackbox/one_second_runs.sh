# shellcheck shell=bash
# Runs of one second through the real program with the stand-in game, each waited for until its
# journal line and its chart have come. Source it after test_bed.sh.

charts_file="$stats/CTF-Coret-FPS-PC.log"
journal="$stats/Vantrel runs.csv"

charts_are() { [ -f "$charts_file" ] && [ "$(grep -c '^Dumping FPS chart' "$charts_file")" -eq "$1" ]; }
# The journal's lines after its header, and a field of its last one (none holds a comma here).
journal_runs_are() { [ -f "$journal" ] && [ "$(tail -n +2 "$journal" | grep -c .)" -eq "$1" ]; }
last_journal_field() { tail -n 1 "$journal" | tr -d '\r' | awk -F, -v n="$1" '{ gsub(/"/, "", $n); print $n }'; }
clock_past() { [ "$(date +%s)" -gt "$1" ]; }
screenshot() { import -display "$DISPLAY" -window root "$work/results-$1.png" || true; }

# One Run from the global page: the game starts, the journal gets its line and the chart comes.
run_once() {  # number, texture detail expected in the journal
  rm -f "$log"
  press "$window" main alt+g "Run $1: Alt+G" state_is page=0
  press "$window" main alt+r "Run $1: Alt+R" test -s "$log"
  wait_until 60 "Run $1: no journal line" journal_runs_are "$1"
  wait_until 60 "Run $1: no chart" charts_are "$1"
  [ "$(last_journal_field 12)" = "$2" ] || fail "Run $1 was journalled with texture detail $(last_journal_field 12), not $2"
  [ "$(last_journal_field 7)" = 1 ] || fail "Run $1 was journalled with $(last_journal_field 7) seconds, not 1"
  # A chart belongs to the latest launch of its level before its dump time: the next launch must
  # come after this dump, or it would take this chart. The dump is in the game machine's local time,
  # whose offset the journal's launch time gives.
  local launched dumped dump_at
  launched=$(last_journal_field 1)
  dumped=$(grep '^Dumping FPS chart at ' "$charts_file" | tail -n 1 | awk '{ print $5 }')
  dump_at=$(date -d "$(echo "$dumped" | sed -E 's/^([0-9]+)\.([0-9]+)\.([0-9]+)-([0-9]+)\.([0-9]+)\.([0-9]+)$/\1-\2-\3 \4:\5:\6/')${launched:19}" +%s) ||
    fail "Run $1: cannot read the dump time \"$dumped\" (launched $launched)"
  wait_until 60 "Run $1: the clock did not pass the chart's dump time $dumped" clock_past "$dump_at"
}

# Sets the main window's time to one second: the software page is left of the hardware page, whose
# tabs Alt+H focuses. The main window must be active.
set_one_second() {
  press "$window" main alt+h "Alt+H" state_is page=2 focus=tabs
  press "$window" main Left "Left, to the software page" state_is page=1 focus=tabs
  press "$window" main Tab "Tab, to the bots" state_is focus=edit:12
  press "$window" main Tab "Tab, to the time" state_is focus=edit:60
  # The field takes no typing, only its arrows: Down 59 times.
  press "$window" main Down "Down 1 in the time" state_is focus=edit:59
  xdotool key --clearmodifiers --repeat 58 Down
  wait_until 60 "58 more times Down did not make the time 1 s" state_is focus=edit:1
}
