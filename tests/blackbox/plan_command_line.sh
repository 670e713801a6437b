#!/usr/bin/env bash
# A plan run from a script, through the real results program and the stand-in game, read from
# outside: `VantrelResults.exe /run PLANFILE /report FILE` sweeps three resolutions (each with a
# level detail of its own, so that the configuration file differs from run to run): its progress
# window shows, the journal's lines come in the balanced order with the plan's id and each
# configuration's number, every run was played with its own command line and its own
# configuration as the stand-in found them at its start, the exit code is 0, the report holds the
# table, and the configuration is byte for byte the original afterwards. Then a plan killed midway
# and continued at the next start of the results program, its runs done counted; then a bad plan
# file refused with its line and field on standard error, and nothing run. Screenshots are left in
# the work folder (plan-*.png).
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY.
set -euo pipefail
wine=$1 results=$2 stand_in=$3 probe=$4 fixture=$5 work=$6

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"
source "$(dirname "${BASH_SOURCE[0]}")/one_second_runs.sh"
fresh_stats
fresh_config
title="Vantrel Results"
screenshot() { import -display "$DISPLAY" -window root "$work/plan-$1.png" || true; }
config_is_original() { cmp -s "$fixture" "$config" && [ ! -e "$config.bak" ]; }
progress_has() { [[ "$(probe text-in "$title" "Plan: ")" == *"$1"* ]]; }
report_has() { [[ "$(probe edit-text "$title")" == *"$1"* ]]; }
record="$work/found.txt"   # what each start of the stand-in found
game=$("$wine" winepath -w "$work/game/UT3.exe" 2>/dev/null | tr -d '\r')
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# A plan of the three resolutions, one-second runs, no warm-up and no pause unless told.
write_plan() {  # file runs [a line that replaces the second configuration's [pause seconds]]
  {
    printf 'Vantrel plan,1\r\nwarm-up,no\r\npause seconds,%s\r\n' "${4:-0}"
    printf 'level entry,bots,seconds,resolution,sound,window,DX10,texture detail,level detail,runs,game path\r\n'
    printf 'CTF-Coret_bot,12,1,1280x720,off,windowed,off,3,2,%s,"%s"\r\n' "$2" "$game"
    printf '%s\r\n' "${3:-CTF-Coret_bot,12,1,1920x1080,off,windowed,off,3,3,$2,\"$game\"}"
    printf 'CTF-Coret_bot,12,1,2560x1440,off,windowed,off,3,5,%s,"%s"\r\n' "$2" "$game"
  } >"$1"
}

# The journal's lines of the plan as "configuration|series run|command line", in order.
plan_lines() {
  python3 - "$journal" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
h = rows[0]
for row in rows[1:]:
    if row[h.index('plan')]:
        print('|'.join([row[h.index('plan configuration')], row[h.index('series run')], row[h.index('command line')]]))
PY
}
plan_ids() {
  python3 - "$journal" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
print('\n'.join(sorted({row[rows[0].index('plan')] for row in rows[1:]})))
PY
}
# Starts the results program from the game folder with the stand-in set to play by its settings;
# sets $pid.
start_results() {  # arguments...
  (cd "$work/game" && VANTREL_STAND_IN_LOG="Z:$log" VANTREL_STAND_IN_RECORD="$record" VANTREL_STAND_IN_SCALES=1 \
    VANTREL_STAND_IN_DUMP_NOW=1 exec "$wine" "$results" "$@" >/dev/null 2>"$work/stderr.txt") &
  pid=$!
}
exit_status() {  # of $pid, once it has ended
  local status=0
  wait "$pid" || status=$?
  pid=""
  echo "$status"
}

# --- a sweep of three resolutions from the command line -----------------------------------------
# Pauses of 3 s: time to look at the progress between the one-second runs.
write_plan "$work/sweep.csv" 2 "" 3
rm -f "$record"
start_results /run "$(windows_path "$work/sweep.csv")" /report "$(windows_path "$work/sweep.html")"
wait_until 120 "the plan's progress did not show a pause" progress_has "Pause before the next run"
screenshot 1-progress
wait_until 600 "the results program did not end after the plan" process_ended "$pid"
status=$(exit_status)
[ "$status" = 0 ] || fail "the plan exited with $status: $(cat "$work/stderr.txt")"
config_is_original || fail "the configuration is not the original after the plan"
mapfile -t lines < <(plan_lines)
[ "${#lines[@]}" -eq 6 ] || fail "the journal holds ${#lines[@]} launches of the plan: ${lines[*]}"
# Each round holds each configuration once, the second in the reverse order of the first; each
# configuration's launches are numbered 1, 2.
order=$(printf '%s\n' "${lines[@]}" | cut -d'|' -f1 | tr -d '\n')
[ "$order" = 123321 ] || fail "the launches came in the order $order, not 123321"
runs=$(printf '%s\n' "${lines[@]}" | cut -d'|' -f2 | tr -d '\n')
[ "$runs" = 111222 ] || fail "the launches were numbered $runs in their configurations"
[ "$(plan_ids | grep -c .)" -eq 1 ] || fail "the launches name more than one plan: $(plan_ids)"
# Every start found its own command line and its own configuration: DetailMode 0, 1, 2 for level
# details 2, 3, 5, always windowed.
mapfile -t found < <(tr -d '\r' <"$record")
[ "${#found[@]}" -eq 6 ] || fail "the stand-in started ${#found[@]} times"
for i in 0 1 2 3 4 5; do
  configuration=${lines[$i]%%|*}
  command_line=${lines[$i]##*|}
  [[ "${found[$i]}" == "args=$command_line|"* ]] || fail "launch $((i + 1)) was started with ${found[$i]}, journalled $command_line"
  detail=$((configuration - 1))
  [[ "${found[$i]}" == *"|Fullscreen=False|"*"|DetailMode=$detail|"* ]] ||
    fail "launch $((i + 1)) (configuration $configuration) found ${found[$i]}"
done
# The report: the plan's page, each configuration against the first, the frame rate following the
# pixels and the detail.
for text in "3 configurations of CTF-Coret, bot match, measured in turns" \
  "Configuration 2 (1920x1080, level detail 3) as B against configuration 1 (1280x720, level detail 2) as A" \
  "Configuration 3 (2560x1440, level detail 5) as B" "Verdict: slower, by more than the 2 % margin"; do
  grep -qF "$text" "$work/sweep.html" || fail "the report lacks $text"
done

# --- killed midway, continued at the next start ---------------------------------------------------
write_plan "$work/long.csv" 3
start_results /run "$(windows_path "$work/long.csv")"
plan_launches_reach() { [ "$(plan_lines | grep -c .)" -ge "$1" ]; }
wait_until 300 "the second plan did not get to its third launch" plan_launches_reach 9
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=""
[ -e "$config.bak" ] || fail "no backup left by the plan that was killed"
start_shown 120 "$title" "$work/game" VANTREL_STAND_IN_RECORD="$record" VANTREL_STAND_IN_SCALES=1 \
  VANTREL_STAND_IN_DUMP_NOW=1 "$results" || fail "the results window did not appear after the kill"
question_shown() { xdotool search --onlyvisible --name '^Vantrel$' >/dev/null; }
wait_until 120 "the results program did not offer to continue the plan" question_shown
screenshot 2-continue-question
# Asked only once the configuration is back.
config_is_original || fail "the configuration was not back when the plan was offered"
xdotool key --window "$(xdotool search --onlyvisible --name '^Vantrel$' | head -n 1)" Return || true
wait_until 600 "the continued plan did not end" report_has "The plan has ended: completed: 9 runs of 3 configurations"
screenshot 3-continued
probe edit-text "$title" >"$work/report.txt"
report_has "Ran a plan: 3 configurations of CTF-Coret, bot match
The plan has ended: completed: 9 runs of 3 configurations.
Drift across the rounds:
1: no trend across the rounds could be told from the noise (98.3 % interval: " ||
  fail "the window's report after the plan: $(head -n 8 "$work/report.txt")"
[ "$(grep -c "The plan has ended" "$work/report.txt")" -eq 1 ] || fail "the report says the ending more than once"
config_is_original || fail "the configuration is not the original after the continued plan"
[ "$(plan_ids | grep -c .)" -eq 2 ] || fail "the continued plan took another id: $(plan_ids)"
probe close "$title" || fail "could not ask the results window to close"
wait_until 60 "the results program did not end after its window closed" process_ended "$pid"
pid=""

# --- a bad plan file: its line and field, nothing run ---------------------------------------------
write_plan "$work/bad.csv" 2 "CTF-Coret_bot,12,1,1920x1080,off,windowed,off,9,3,2,\"$game\""
launches=$(tail -n +2 "$journal" | grep -c .)
start_results /run "$(windows_path "$work/bad.csv")"
wait_until 120 "the results program did not end on a bad plan" process_ended "$pid"
status=$(exit_status)
[ "$status" = 2 ] || fail "a bad plan exited with $status"
grep -q 'line 6, field "texture detail"' "$work/stderr.txt" || fail "standard error said: $(cat "$work/stderr.txt")"
journal_runs_are "$launches" || fail "a bad plan was run"
config_is_original || fail "a bad plan changed the configuration"

echo "PASS"
