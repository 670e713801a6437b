#!/usr/bin/env bash
# Prints Vantrel's performance figures, each against a reference measured in the same run
# (alternating A B A B), as medians with their spread and a ratio. Called by ./dev bench, which
# sets up Wine and Xvfb, and says in VANTREL_NATIVE_TREE where the optimized native tree is.
# Usage: bench.sh <build dir> [rounds]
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

app_start=() ref_start=() app_mem=() ref_mem=()
probe "$win/Vantrel.exe" >/dev/null || true  # warm the prefix and the file cache for both
probe "$win/tests/bench/bench_reference_window.exe" >/dev/null || true
for _ in $(seq "$rounds"); do
  read -r a b < <(probe "$win/Vantrel.exe" | sed -E 's/startup_ms=([0-9.]+) peak_ws_kib=([0-9]+)/\1 \2/')
  app_start+=("$a"); app_mem+=("$b")
  read -r a b < <(probe "$win/tests/bench/bench_reference_window.exe" | sed -E 's/startup_ms=([0-9.]+) peak_ws_kib=([0-9]+)/\1 \2/')
  ref_start+=("$a"); ref_mem+=("$b")
done
as=$(printf '%s\n' "${app_start[@]}" | median); rs=$(printf '%s\n' "${ref_start[@]}" | median)
am=$(printf '%s\n' "${app_mem[@]}" | median); rm_=$(printf '%s\n' "${ref_mem[@]}" | median)
echo "Start-up until the main window is shown and painted (ms):"
printf '  Vantrel   median %s  spread %s\n' "$as" "$(printf '%s\n' "${app_start[@]}" | spread)"
printf '  reference median %s  spread %s\n' "$rs" "$(printf '%s\n' "${ref_start[@]}" | spread)"
awk -v a="$as" -v r="$rs" 'BEGIN {printf "  ratio %.2f (goal <= 1.2)\n\n", a/r}'
echo "Peak working set, shown and idle (KiB):"
printf '  Vantrel   median %s  spread %s\n' "$am" "$(printf '%s\n' "${app_mem[@]}" | spread)"
printf '  reference median %s  spread %s\n' "$rm_" "$(printf '%s\n' "${ref_mem[@]}" | spread)"
awk -v a="$am" -v r="$rm_" 'BEGIN {printf "  difference %.0f KiB (goal <= 4096)\n\n", a-r}'

echo "Run press until the game would start, against a bare loop of the same profile writes:"
"$VANTREL_WINE" "$win/tests/bench/run_bench.exe" "$fixture" "$((rounds * 2 + 1))" | tr -d '\r' | sed 's/^/  /'

# Native: the results reader's core is OS-free; its benchmark comes from the optimized native tree.
native=${VANTREL_NATIVE_TREE:-$(dirname "$build")/bench}
echo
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
