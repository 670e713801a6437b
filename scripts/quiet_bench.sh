#!/usr/bin/env bash
# What the programs take from the game while it plays, for ./dev bench: the processor time (user and
# system, from /proc) of the results program while a series' game plays, of the same program idle,
# and of the main program after its Run, each over the same span, as a share of one core; beside
# each, the Wine server's time in that span. The Wine server serves every program of the prefix: the
# game (the stand-in here sleeps while it "plays", costing it nothing) and the program measured, so
# its time in a span, less its time in the idle span, is what it spent on the program's behalf.
# Needs the test bed's WINEPREFIX and DISPLAY; the prefix's configuration and statistics folders are
# put aside and back.
set -euo pipefail
win=$1 fixture=$2 span=${3:-40}
wine=$VANTREL_WINE
probe_exe="$win/tests/blackbox/control_probe.exe"
probe() { "$wine" "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
wait_for() {  # seconds command...
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

profile=$("$wine" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
config_dir=$("$wine" winepath -u "$profile\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config" 2>/dev/null)
stats=$(dirname "$config_dir")/Stats
aside=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-quiet.XXXXXX")
for folder in "$config_dir" "$stats"; do [ ! -e "$folder" ] || mv "$folder" "$aside/$(basename "$folder")"; done
# A copy of the stand-in game of its own. It says that it plays by a file beside its log, and is
# ended inside this prefix only, never by a pattern that could meet another program or a script.
mkdir -p "$aside/quiet-game"
cp "$win/tests/stand_in/UT3.exe" "$aside/quiet-game/UT3.exe"
game="$aside/quiet-game/UT3.exe"
game_plays() { [ -e "$aside/log.playing" ]; }
end_game() {
  "$wine" taskkill /f /im UT3.exe >/dev/null 2>&1 || true
  rm -f "$aside/log.playing"
}
started=()
put_back() {
  local p
  for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done
  end_game
  rm -rf "$config_dir" "$stats"
  for folder in "$config_dir" "$stats"; do
    [ ! -e "$aside/$(basename "$folder")" ] || mv "$aside/$(basename "$folder")" "$folder"
  done
  rm -rf "$aside"
}
trap put_back EXIT
mkdir -p "$config_dir" "$stats"
cp "$fixture" "$config_dir/UTEngine.ini"
"$wine" "$win/tests/bench/journal_line.exe" "$("$wine" winepath -w "$stats/Vantrel runs.csv" | tr -d '\r')" \
  "$("$wine" winepath -w "$game" | tr -d '\r')"

# The Wine server of this prefix: its working folder is the prefix's server folder.
server_dir=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
server=""
for candidate in $(pgrep -f 'wine/wineserver'); do
  [[ "$(readlink "/proc/$candidate/cwd" 2>/dev/null)" == *"/$server_dir" ]] && server=$candidate
done
[ -n "$server" ] || { echo "quiet_bench: no Wine server for $WINEPREFIX" >&2; exit 1; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
# Prints "program_ms server_ms" used over the span.
measure() {  # pid
  local p0 s0 p1 s1
  p0=$(ticks "$1"); s0=$(ticks "$server")
  sleep "$span"
  p1=$(ticks "$1"); s1=$(ticks "$server")
  echo "$(( (p1 - p0) * 1000 / hz )) $(( (s1 - s0) * 1000 / hz ))"
}
start() {  # title program [NAME=value...]
  local title=$1 exe=$2; shift 2
  (cd "$(dirname "$game")" && exec env VANTREL_STAND_IN_LOG="Z:$aside/log" "$@" "$wine" "$exe" >/dev/null 2>&1) &
  pid=$!
  started+=("$pid")
  wait_for 120 xdotool search --onlyvisible --name "^$title\$" || { echo "quiet_bench: no window $title" >&2; exit 1; }
}
close_results() {
  probe close "Vantrel Results" || true
  if wait_for 20 xdotool search --onlyvisible --name '^Vantrel$'; then
    xdotool key --window "$(xdotool search --onlyvisible --name '^Vantrel$' | head -n 1)" Return || true
  fi
  wait_for 60 bash -c "! kill -0 $pid" || kill "$pid" 2>/dev/null || true
}
share() { awk -v ms="$1" -v span="$span" 'BEGIN { printf "%.3f %%", ms / (span * 1000) * 100 }'; }

# Idle: the window shown with its run listed.
start "Vantrel Results" "$win/VantrelResults.exe"
wait_for 120 bash -c "[ \"\$(\"$wine\" \"$probe_exe\" rows 'Vantrel Results' 5 2>/dev/null | grep -c .)\" -ge 1 ]"
read -r idle_ms idle_server < <(measure "$pid")
close_results

# A series' game playing: the run repeated, its game sleeping through the span.
start "Vantrel Results" "$win/VantrelResults.exe" VANTREL_STAND_IN_PLAY_SECONDS=$((span + 30))
wait_for 120 bash -c "[ \"\$(\"$wine\" \"$probe_exe\" rows 'Vantrel Results' 5 2>/dev/null | grep -c .)\" -ge 1 ]"
# A message the window is not ready for yet is lost on a busy machine: asked again.
for _ in 1 2 3; do
  probe select "Vantrel Results" 0
  probe click "Vantrel Results" "Run &again..."
  wait_for 30 xdotool search --onlyvisible --name '^Run again$' || continue
  probe click "Run again" "&Start"
  wait_for 30 game_plays && break
done
game_plays || { echo "quiet_bench: the series' game did not start" >&2; exit 1; }
sleep 5  # the launch and the window drawn again after the dialog are not the game's playing time
read -r series_ms series_server < <(measure "$pid")
close_results
end_game

# The main program after its Run, its game playing.
start Vantrel "$win/Vantrel.exe" VANTREL_STAND_IN_PLAY_SECONDS=$((span + 30))
main_window=$(xdotool search --onlyvisible --name '^Vantrel$' | head -n 1)
for _ in $(seq 10); do
  xdotool windowfocus --sync "$main_window" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+r 2>/dev/null
  wait_for 10 game_plays && break
done
game_plays || { echo "quiet_bench: the main program's Run did not start the game" >&2; exit 1; }
sleep 2
read -r main_ms main_server < <(measure "$pid")
probe close || true
wait_for 60 bash -c "! kill -0 $pid" || kill "$pid" 2>/dev/null || true
end_game

printf '  %-44s %6s ms in %s s: %s of a core; the Wine server %s ms\n' \
  "the results program idle" "$idle_ms" "$span" "$(share "$idle_ms")" "$idle_server"
printf '  %-44s %6s ms in %s s: %s of a core; the Wine server %s ms\n' \
  "the results program, a series' game playing" "$series_ms" "$span" "$(share "$series_ms")" "$series_server"
added=$(( series_ms - idle_ms + series_server - idle_server ))
[ "$added" -gt 0 ] || added=0
printf '  %-44s %6s ms: %s of a core (goal: at most 0.1 %%)\n' \
  "what a series' game playing adds, with the server" "$added" "$(share "$added")"
printf '  %-44s %6s ms in %s s: %s of a core; the Wine server %s ms\n' \
  "the main program after its Run, its game playing" "$main_ms" "$span" "$(share "$main_ms")" "$main_server"
