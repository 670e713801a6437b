#!/usr/bin/env bash
# Prints Vantrel's performance figures, each against a reference measured in the same run
# (alternating A B A B), as medians with their spread and a ratio. Called by ./dev bench, which
# sets up Wine and Xvfb, and says in VANTREL_NATIVE_TREE where the optimized native tree is.
# Usage: bench.sh <build dir> [rounds]
# VANTREL_BENCH_BEFORE=<an earlier Vantrel.exe> adds it to the start-up and memory figures, in turn
# with the others, for a change's before and after in the same run; VANTREL_BENCH_BEFORE_TRACE=<its
# timed copy> adds its breakdown.
set -euo pipefail
build=$1  # the Windows tree that runs here
rounds=${2:-5}
win="$build"
root=$(cd "$(dirname "$0")/.." && pwd)
fixture="Z:$root/tests/fixtures/UTEngine.ini"

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }
spread() { sort -n | awk 'NR==1{lo=$1} {hi=$1} END {printf "%.1f\n", hi-lo}'; }

probe() { "$VANTREL_WINE" "$win/tests/bench/launch_probe.exe" "Z:$1" | tr -d '\r'; }

echo "Vantrel benchmarks, $(date -u +%Y-%m-%dT%H:%MZ), $rounds rounds each, $("$VANTREL_WINE" --version) (${VANTREL_WINE_HOW:-Wine})"
echo "Both programs of every figure run under the same Wine, so under emulation only the ratios compare."
echo
printf 'Size of Vantrel.exe (32-bit, shipped): %d bytes\n' "$(stat -c %s "$win/Vantrel.exe")"
echo

# Wine's desktop process would otherwise start and end with every program measured.
keep=$(mktemp "${TMPDIR:-/tmp}/vantrel-bench-desktop.XXXXXX")
"$VANTREL_WINE" "$win/tests/bench/launch_probe.exe" --keep-desktop "Z:$keep" </dev/null >/dev/null 2>&1 &
keeper=$!
trap 'rm -f "$keep"; wait "$keeper" 2>/dev/null || true' EXIT

# Vantrel, the same windows and controls created plainly (the limit of this user interface), and the
# least a program does to show a window, in turn.
same="$win/tests/bench/bench_same_controls.exe"
minimal="$win/tests/bench/bench_reference_window.exe"
before=${VANTREL_BENCH_BEFORE:-}
declare -a app_start=() same_start=() min_start=() app_mem=() same_mem=() min_mem=() before_start=() before_mem=()
for program in "$win/Vantrel.exe" "$same" "$minimal" ${before:+"$before"}; do probe "$program" >/dev/null || true; done  # warm the caches
measure() { probe "$1" | sed -E 's/startup_ms=([0-9.]+) peak_ws_kib=([0-9]+)/\1 \2/'; }
for _ in $(seq "$rounds"); do
  read -r a b < <(measure "$win/Vantrel.exe"); app_start+=("$a"); app_mem+=("$b")
  read -r a b < <(measure "$same"); same_start+=("$a"); same_mem+=("$b")
  read -r a b < <(measure "$minimal"); min_start+=("$a"); min_mem+=("$b")
  if [ -n "$before" ]; then read -r a b < <(measure "$before"); before_start+=("$a"); before_mem+=("$b"); fi
done
row() {  # label values...
  local label=$1; shift
  printf '  %-28s median %s  spread %s\n' "$label" "$(printf '%s\n' "$@" | median)" "$(printf '%s\n' "$@" | spread)"
}
as=$(printf '%s\n' "${app_start[@]}" | median); ss=$(printf '%s\n' "${same_start[@]}" | median)
ms=$(printf '%s\n' "${min_start[@]}" | median)
am=$(printf '%s\n' "${app_mem[@]}" | median); sm=$(printf '%s\n' "${same_mem[@]}" | median)
mm=$(printf '%s\n' "${min_mem[@]}" | median)
echo "Start-up until the main window is shown and painted (ms):"
row "Vantrel" "${app_start[@]}"
row "same-controls reference" "${same_start[@]}"
row "minimal window" "${min_start[@]}"
if [ -n "$before" ]; then
  row "Vantrel before (the earlier)" "${before_start[@]}"
  awk -v b="$(printf '%s\n' "${before_start[@]}" | median)" -v s="$ss" 'BEGIN {printf "  the earlier to the same controls %.2f\n", b/s}'
fi
awk -v a="$as" -v s="$ss" -v m="$ms" 'BEGIN {
  printf "  ratio to the same controls %.2f (goal <= 1.1)\n", a/s
  printf "  ratio to the minimal window %.2f; the same controls themselves %.2f\n\n", a/m, s/m }'
echo "Peak working set, shown and idle (KiB):"
row "Vantrel" "${app_mem[@]}"
row "same-controls reference" "${same_mem[@]}"
row "minimal window" "${min_mem[@]}"
if [ -n "$before" ]; then
  row "Vantrel before (the earlier)" "${before_mem[@]}"
  awk -v b="$(printf '%s\n' "${before_mem[@]}" | median)" -v s="$sm" 'BEGIN {printf "  the earlier to the same controls %+.0f KiB\n", b-s}'
fi
awk -v a="$am" -v s="$sm" -v m="$mm" 'BEGIN {
  printf "  difference to the same controls %+.0f KiB (goal <= 1024)\n", a-s
  printf "  difference to the minimal window %+.0f KiB; the same controls themselves %+.0f KiB\n\n", a-m, s-m }'

# The breakdown: a second copy of the program, built to time the parts of its own start-up, writes
# them to a file on each start; the medians of each part over the rounds.
# Prints the medians of the parts from the files a timed copy wrote, one a start.
print_parts() {  # folder title
  echo "$2 (medians of $rounds starts, ms; each part without the parts inside it):"
  cat "$1"/*.txt 2>/dev/null | tr -d '\r' | awk -F '\t' '
    !($1 in n) { order[++count] = $1 }
    { n[$1]++; v[$1, n[$1]] = $2 }
    END {
      for (p = 1; p <= count; p++) {
        name = order[p]; k = n[name]
        for (i = 1; i <= k; i++) s[i] = v[name, i]
        for (i = 2; i <= k; i++) for (j = i; j > 1 && s[j - 1] > s[j]; j--) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
        median = (k % 2) ? s[(k + 1) / 2] : (s[k / 2] + s[k / 2 + 1]) / 2
        printf "  %-40s %8.1f  (spread %.1f)\n", name, median, s[k] - s[1]
      }
    }'
  echo
}
if [ -n "${VANTREL_TRACE_TREE:-}" ]; then
  timed="$VANTREL_TRACE_TREE/Vantrel.exe" timed_before=${VANTREL_BENCH_BEFORE_TRACE:-}
  parts=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-bench-parts.XXXXXX")
  mkdir "$parts/now" "$parts/before"
  for program in "$timed" ${timed_before:+"$timed_before"}; do probe "$program" >/dev/null || true; done
  for round in $(seq "$rounds"); do  # in turn, like the figures above
    VANTREL_STARTUP_TRACE_FILE="Z:$parts/now/$round.txt" probe "$timed" >/dev/null || true
    if [ -n "$timed_before" ]; then
      VANTREL_STARTUP_TRACE_FILE="Z:$parts/before/$round.txt" probe "$timed_before" >/dev/null || true
    fi
  done
  print_parts "$parts/now" "Where Vantrel's start-up goes, timed inside a second copy of it"
  if [ -n "$timed_before" ]; then print_parts "$parts/before" "The same for the earlier program"; fi
  rm -rf "$parts"
fi

echo "Run press until the game would start, against a bare loop of the same profile writes:"
"$VANTREL_WINE" "$win/tests/bench/run_bench.exe" "$fixture" "$((rounds * 2 + 1))" | tr -d '\r' | sed 's/^/  /'
echo

# The results program reads its statistics folder before its window shows: its start-up with a
# folder of 4,000 generated charts against its start-up with an empty folder, in turn. A folder
# already there (a test's) is put aside and back.
native=${VANTREL_NATIVE_TREE:-$(dirname "$build")/bench}
profile=$("$VANTREL_WINE" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
stats=$("$VANTREL_WINE" winepath -u "$profile\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Stats" 2>/dev/null)
charts=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-bench-charts.XXXXXX")
"$native/tests/results/results_bench" --write "$charts" 4000
aside=""
if [ -e "$stats" ]; then aside="$stats.before-bench"; mv "$stats" "$aside"; fi
put_back() {
  [ -d "$charts" ] || return 0  # once
  rm -rf "$stats" "$charts"
  if [ -n "$aside" ]; then mv "$aside" "$stats"; fi
}
trap 'put_back; rm -f "$keep"; wait "$keeper" 2>/dev/null || true' EXIT
mkdir -p "$(dirname "$stats")"
declare -a empty_start=() full_start=()
for round in $(seq 0 "$rounds"); do  # round 0 warms the caches
  rm -rf "$stats"; mkdir "$stats"
  read -r a _ < <(measure "$win/VantrelResults.exe")
  rm -rf "$stats"; cp -r "$charts" "$stats"
  read -r b _ < <(measure "$win/VantrelResults.exe")
  if [ "$round" -gt 0 ]; then empty_start+=("$a"); full_start+=("$b"); fi
done
put_back
echo "The results program until its window and list are shown and painted (ms):"
row "4,000 charts in 24 files" "${full_start[@]}"
row "an empty folder" "${empty_start[@]}"
awk -v f="$(printf '%s\n' "${full_start[@]}" | median)" -v e="$(printf '%s\n' "${empty_start[@]}" | median)" \
  'BEGIN {printf "  ratio %.2f (goal <= 1.5)\n\n", f/e}'

# Native: the results reader's core is OS-free; its benchmark comes from the optimized native tree.
echo "Reading a statistics folder of generated charts (native, processor time), against a memchr line count of the same bytes:"
"$native/tests/results/results_bench" "$((rounds * 4 + 1))" | sed 's/^/  /'

# The results program on a statistics folder of one long series (67,826 runs, about 50 MB of
# chart text): the most memory it takes while it reads and shows the list, against the text.
echo
echo "Results program on a 50 MB statistics folder, peak working set once the list is shown:"
source "$root/tests/blackbox/hostile_charts.sh"
profile=$("$VANTREL_WINE" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
stats=$("$VANTREL_WINE" winepath -u "$profile\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Stats" 2>/dev/null)
aside=""
if [ -e "$stats" ]; then aside="$stats.before-bench"; rm -rf "$aside"; mv "$stats" "$aside"; fi
results_pid=""
finish_results() {
  [ -z "$results_pid" ] || kill "$results_pid" 2>/dev/null || true
  rm -rf "$stats"
  [ -z "$aside" ] || mv "$aside" "$stats"
}
trap 'finish_results; rm -f "$keep"; wait "$keeper" 2>/dev/null || true' EXIT
mkdir -p "$stats"
write_long_series "$stats"
text=$(stat -c %s "$stats/DM-Series-FPS-PC.log")
peaks=()
for _ in $(seq "$rounds"); do
  "$VANTREL_WINE" "$win/VantrelResults.exe" </dev/null >/dev/null 2>&1 &
  results_pid=$!
  until "$VANTREL_WINE" "$win/tests/blackbox/control_probe.exe" started-answering "Vantrel Results" Reading \
      >"$keep.results" 2>/dev/null; do
    kill -0 "$results_pid" 2>/dev/null || { echo "  the results program ended early"; exit 1; }
    sleep 0.2
  done
  peaks+=("$(sed -nE 's/.*peak_ws_kib=([0-9]+).*/\1/p' "$keep.results")")
  "$VANTREL_WINE" "$win/tests/blackbox/control_probe.exe" close "Vantrel Results" >/dev/null 2>&1 || true
  wait "$results_pid" 2>/dev/null || true
  results_pid=""
done
rm -f "$keep.results"
peak=$(printf '%s\n' "${peaks[@]}" | median)
printf '  chart text %d KiB; peak working set median %s KiB, spread %s\n' "$((text / 1024))" "$peak" \
  "$(printf '%s\n' "${peaks[@]}" | spread)"
awk -v p="$peak" -v t="$text" 'BEGIN {printf "  ratio %.2f (goal <= 3)\n", p * 1024 / t}'
echo
echo "Reading a statistics folder with a run journal (native, processor time): the charts read, 10,000 journal lines read, 4,000 charts joined to their runs and the series formed, against a memchr line count of the same bytes:"
"$native/tests/results/journal_bench" "$((rounds * 4 + 1))" | sed 's/^/  /'
