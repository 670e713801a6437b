#!/usr/bin/env bash
# Prints Vantrel's performance figures, each against a reference measured in the same run
# (alternating A B A B), as medians with their spread and a ratio. Called by ./dev bench, which
# sets up Wine and Xvfb, and says in VANTREL_NATIVE_TREE where the optimized native tree is.
# Usage: bench.sh <build dir> [rounds]
# VANTREL_BENCH_BEFORE=<an earlier Vantrel.exe> adds it to the start-up and memory figures, in turn
# with the others, for a change's before and after in the same run; VANTREL_BENCH_BEFORE_TRACE=<its
# timed copy> adds its breakdown; VANTREL_BENCH_BEFORE_RESULTS=<an earlier VantrelResults.exe> the
# same for the results program's figure, and VANTREL_BENCH_BEFORE_SORT=<an earlier sort_bench> for the
# sort's. VANTREL_BENCH_ONLY="startup run series quiet select results reader sort report" (any of them) prints
# only those figures, for a quicker look while working; the figures worth quoting come from a full run.
set -euo pipefail
build=$1  # the Windows tree that runs here
rounds=${2:-9}
win="$build"
root=$(cd "$(dirname "$0")/.." && pwd)
fixture="Z:$root/tests/fixtures/UTEngine.ini"
native=${VANTREL_NATIVE_TREE:-$(dirname "$build")/bench}

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }
spread() { sort -n | awk 'NR==1{lo=$1} {hi=$1} END {printf "%.1f\n", hi-lo}'; }

probe() { "$VANTREL_WINE" "$win/tests/bench/launch_probe.exe" "Z:$1" "${@:2}" | tr -d '\r'; }
# Start-up in ms and peak working set in KiB, one start: program [what launch_probe takes after it].
measure() { probe "$@" | sed -E 's/startup_ms=([0-9.]+) peak_ws_kib=([0-9]+)/\1 \2/'; }
row() {  # label values...
  local label=$1; shift
  printf '  %-28s median %s  spread %s\n' "$label" "$(printf '%s\n' "$@" | median)" "$(printf '%s\n' "$@" | spread)"
}
# Figures kept as words in round order ("12.5 13.1 "): one a line.
figures() { tr ' ' '\n' <<<"$1" | sed '/^$/d'; }
# The ratio of two such lists, as the median of the rounds' own ratios: a round's two figures were
# taken close together, under the same load of the machine, while the load of two busy cores comes
# and goes over seconds and moves whole medians. The range of the rounds' ratios shows how steady
# it is, and the ratio of the two lists' medians stands beside it.
ratio_row() {  # label, numerators, denominators
  local ratios
  ratios=$(paste <(figures "$2") <(figures "$3") | awk '{printf "%.4f\n", $1 / $2}')
  printf '  %-44s %.2f  (the rounds'"'"' own ratios %.2f to %.2f; of the medians %.2f)\n' "$1" "$(median <<<"$ratios")" \
    "$(sort -n <<<"$ratios" | head -1)" "$(sort -n <<<"$ratios" | tail -1)" \
    "$(awk -v a="$(figures "$2" | median)" -v b="$(figures "$3" | median)" 'BEGIN {print a / b}')"
}
want() { [ -z "${VANTREL_BENCH_ONLY:-}" ] || [[ " $VANTREL_BENCH_ONLY " == *" $1 "* ]]; }

echo "Vantrel benchmarks, $(date -u +%Y-%m-%dT%H:%MZ), $rounds rounds (start-up twice as many, the Run press $((rounds * 30 + 1))), $("$VANTREL_WINE" --version) (${VANTREL_WINE_HOW:-Wine})"
echo "Both programs of every figure run under the same Wine, so under emulation only the ratios compare."
echo
printf 'Size of Vantrel.exe (32-bit, shipped): %d bytes\n' "$(stat -c %s "$win/Vantrel.exe")"
echo

# Wine's desktop process would otherwise start and end with every program measured.
keep=$(mktemp "${TMPDIR:-/tmp}/vantrel-bench-desktop.XXXXXX")
"$VANTREL_WINE" "$win/tests/bench/launch_probe.exe" --keep-desktop "Z:$keep" </dev/null >/dev/null 2>&1 &
keeper=$!
trap 'rm -f "$keep"; wait "$keeper" 2>/dev/null || true' EXIT

if want startup; then
  # Vantrel, the same windows and controls created plainly (the limit of this user interface), and the
  # least a program does to show a window, started the same way by the same probe. Two starts of
  # each first, not counted (the disk cache, Wine's own first-time work). Then every round starts
  # each once, in an order that turns round from one round to the next, so that no program always
  # comes right after the same other one.
  same="$win/tests/bench/bench_same_controls.exe"
  minimal="$win/tests/bench/bench_reference_window.exe"
  before=${VANTREL_BENCH_BEFORE:-}
  programs=("$win/Vantrel.exe" "$same" "$minimal" ${before:+"$before"})
  declare -A start_ms=() memory=()
  # Twice the rounds: a round's own ratio goes from 0.9 to 1.4 with the load of the moment, and over
  # 9 rounds the median ratio moved between 1.04 and 1.16 from one run to the next.
  startup_rounds=$((rounds * 2))
  for _ in 1 2; do for program in "${programs[@]}"; do probe "$program" >/dev/null || true; done; done
  for round in $(seq "$startup_rounds"); do
    order=("${programs[@]}")
    if [ $((round % 2)) -eq 0 ]; then order=(); for program in "${programs[@]}"; do order=("$program" "${order[@]}"); done; fi
    for program in "${order[@]}"; do
      read -r a b < <(measure "$program")
      start_ms[$program]+="$a "; memory[$program]+="$b "
    done
  done
  app=$win/Vantrel.exe
  echo "Start-up until the main window is shown and painted ($startup_rounds rounds, ms):"
  row "Vantrel" $(figures "${start_ms[$app]}")
  row "same-controls reference" $(figures "${start_ms[$same]}")
  row "minimal window" $(figures "${start_ms[$minimal]}")
  if [ -n "$before" ]; then row "Vantrel before (the earlier)" $(figures "${start_ms[$before]}"); fi
  ratio_row "ratio to the same controls (goal <= 1.1)" "${start_ms[$app]}" "${start_ms[$same]}"
  ratio_row "ratio to the minimal window" "${start_ms[$app]}" "${start_ms[$minimal]}"
  ratio_row "the same controls to the minimal window" "${start_ms[$same]}" "${start_ms[$minimal]}"
  if [ -n "$before" ]; then ratio_row "the earlier to the same controls" "${start_ms[$before]}" "${start_ms[$same]}"; fi
  echo
  echo "Peak working set, shown and idle (KiB):"
  row "Vantrel" $(figures "${memory[$app]}")
  row "same-controls reference" $(figures "${memory[$same]}")
  row "minimal window" $(figures "${memory[$minimal]}")
  if [ -n "$before" ]; then row "Vantrel before (the earlier)" $(figures "${memory[$before]}"); fi
  am=$(figures "${memory[$app]}" | median); sm=$(figures "${memory[$same]}" | median)
  mm=$(figures "${memory[$minimal]}" | median)
  awk -v a="$am" -v s="$sm" -v m="$mm" 'BEGIN {
    printf "  difference to the same controls %+.0f KiB (goal <= 1024)\n", a-s
    printf "  difference to the minimal window %+.0f KiB; the same controls themselves %+.0f KiB\n", a-m, s-m }'
  if [ -n "$before" ]; then
    awk -v b="$(figures "${memory[$before]}" | median)" -v s="$sm" 'BEGIN {printf "  the earlier to the same controls %+.0f KiB\n", b-s}'
  fi
  echo
fi

if want startup; then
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
fi

if want run; then
  echo "Run press until the game would start, against a bare loop of the same profile writes:"
  # A round takes a tenth of a second, and under Wine the same writes take from one to four times
  # as long from one round to the next: with 55 rounds the median ratio moved between 1.04 and 1.17
  # from one run to the next, with 271 between 1.09 and 1.14.
  "$VANTREL_WINE" "$win/tests/bench/run_bench.exe" "$fixture" "$((rounds * 30 + 1))" | tr -d '\r' | sed 's/^/  /'
  echo
fi

if want series; then
  echo "A series that runs itself: what it adds to each run beyond the game and the pause, against the Run press:"
  # Three runs a series, a second's pause; the stand-in game dates its chart at its end, as the game does.
  "$VANTREL_WINE" "$win/tests/bench/series_bench.exe" "$fixture" "Z:$win/tests/stand_in/UT3.exe" "$rounds" |
    tr -d '\r' | sed 's/^/  /'
  echo
fi

if want plan; then
  echo "A plan of three configurations in turns: what it adds to each run beyond the game and the pause, against the Run press:"
  # One run each of three resolutions, each launch writing its own; a second's pause.
  "$VANTREL_WINE" "$win/tests/bench/series_bench.exe" "$fixture" "Z:$win/tests/stand_in/UT3.exe" "$rounds" plan |
    tr -d '\r' | sed 's/^/  /'
  echo
fi

if want quiet; then
  echo "What the results program takes from the game while a series' game plays (processor time, /proc), against the same program idle:"
  "$root/scripts/quiet_bench.sh" "$win" "$root/tests/fixtures/UTEngine.ini"
  echo
fi

if want select; then
  echo "A click on a series of 5,000 runs in the results window until the window has painted it, against a click on a series of 3 runs, in turns (ms):"
  "$VANTREL_WINE" "$win/tests/bench/series_selection_bench.exe" "$rounds" 5000 | tr -d '\r' | sed 's/^/  /'
  echo
fi

if want results; then
  # The statistics folder of this Wine user, which both figures of the results program fill.
  profile=$("$VANTREL_WINE" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
  stats=$("$VANTREL_WINE" winepath -u "$profile\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Stats" 2>/dev/null)
fi

if want results; then
  # The results program shows its window and reads its statistics folder on a thread of its own: its
  # start-up until what it read is in place of its progress ("Reading ...") and painted, with a folder
  # of 4,000 generated charts against an empty folder, in turn. A folder already there (a test's) is
  # put aside and back.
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
  results_before=${VANTREL_BENCH_BEFORE_RESULTS:-}
  empty_start="" full_start="" before_empty="" before_full=""
  for round in $(seq 0 "$rounds"); do  # round 0 warms the caches
    rm -rf "$stats"; mkdir "$stats"
    read -r a _ < <(measure "$win/VantrelResults.exe" Reading)
    if [ -n "$results_before" ]; then read -r c _ < <(measure "$results_before" Reading); fi
    rm -rf "$stats"; cp -r "$charts" "$stats"
    read -r b _ < <(measure "$win/VantrelResults.exe" Reading)
    if [ -n "$results_before" ]; then read -r d _ < <(measure "$results_before" Reading); fi
    if [ "$round" -gt 0 ]; then
      empty_start+="$a "; full_start+="$b "
      if [ -n "$results_before" ]; then before_empty+="$c "; before_full+="$d "; fi
    fi
  done
  put_back
  echo "The results program until its window and list are shown and painted (ms):"
  row "4,000 charts in 24 files" $(figures "$full_start")
  row "an empty folder" $(figures "$empty_start")
  ratio_row "ratio (goal <= 1.5)" "$full_start" "$empty_start"
  if [ -n "$results_before" ]; then
    row "the earlier, 4,000 charts" $(figures "$before_full")
    row "the earlier, an empty folder" $(figures "$before_empty")
    ratio_row "the earlier's ratio" "$before_full" "$before_empty"
    ratio_row "4,000 charts, to the earlier's" "$full_start" "$before_full"
  fi
  echo
fi

if want reader; then
  # Native: the results reader's core is OS-free; its benchmark comes from the optimized native tree.
  echo "Reading a statistics folder of generated charts (native, processor time), against a memchr line count of the same bytes:"
  "$native/tests/results/results_bench" "$((rounds * 4 + 1))" | sed 's/^/  /'
  echo
fi

if want results; then
  # The results program on a statistics folder of one long series (67,826 runs, about 50 MB of
  # chart text): the most memory it takes while it reads and shows the list, against the text.
  echo "Results program on a 50 MB statistics folder, peak working set once the list is shown:"
  source "$root/tests/blackbox/hostile_charts.sh"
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

  # The same on a run journal of 1,000,000 launches (about 130 MB) and one chart: the peak once the
  # list is shown, and again once a Refresh has read it all again (the list before stays shown
  # meanwhile, so both are held for a while). Three rounds: each reads the journal twice.
  echo "Results program on a run journal of 1,000,000 launches, peak working set once the list is shown, and after a Refresh:"
  rm -rf "$stats"
  mkdir -p "$stats"
  write_long_journal "$stats" 1000000
  text=$(stat -c %s "$stats/Vantrel runs.csv")
  shown=() refreshed=()
  ask() {  # verb: until the window answered through a whole reading (a try that met a freeze again)
    until "$VANTREL_WINE" "$win/tests/blackbox/control_probe.exe" "$1" "Vantrel Results" Reading >"$keep.results" 2>/dev/null; do
      kill -0 "$results_pid" 2>/dev/null || { echo "  the results program ended early"; exit 1; }
      sleep 0.2
    done
    sed -nE 's/.*peak_ws_kib=([0-9]+).*/\1/p' "$keep.results"
  }
  for _ in 1 2 3; do
    "$VANTREL_WINE" "$win/VantrelResults.exe" </dev/null >/dev/null 2>&1 &
    results_pid=$!
    shown+=("$(ask started-answering)")
    "$VANTREL_WINE" "$win/tests/blackbox/control_probe.exe" click "Vantrel Results" "&Refresh" >/dev/null 2>&1
    refreshed+=("$(ask answering)")
    "$VANTREL_WINE" "$win/tests/blackbox/control_probe.exe" close "Vantrel Results" >/dev/null 2>&1 || true
    wait "$results_pid" 2>/dev/null || true
    results_pid=""
  done
  rm -f "$keep.results"
  for which in shown refreshed; do
    declare -n peaks_of=$which
    peak=$(printf '%s\n' "${peaks_of[@]}" | median)
    printf '  %-9s journal %d KiB; peak working set median %s KiB, spread %s; ratio %s (goal <= 3)\n' "$which" \
      "$((text / 1024))" "$peak" "$(printf '%s\n' "${peaks_of[@]}" | spread)" \
      "$(awk -v p="$peak" -v t="$text" 'BEGIN {printf "%.2f", p * 1024 / t}')"
  done
  echo
fi

if want reader; then
  echo "Reading a statistics folder with a run journal (native, processor time): the charts read, 10,000 journal lines read, 4,000 charts joined to their runs and the series formed, against a memchr line count of the same bytes:"
  "$native/tests/results/journal_bench" "$((rounds * 4 + 1))" | sed 's/^/  /'
  echo
fi

if want sort; then
  echo "A click on a column of the results list: 67,830 runs sorted by each column both ways (native, processor time), the slowest against std::sort of as many numbers:"
  "$native/tests/results/sort_bench" "$((rounds * 2 + 1))" | sed 's/^/  /'
  if [ -n "${VANTREL_BENCH_BEFORE_SORT:-}" ]; then
    echo "  The same for the earlier sort_bench ($VANTREL_BENCH_BEFORE_SORT):"
    "$VANTREL_BENCH_BEFORE_SORT" "$((rounds * 2 + 1))" | sed 's/^/    /'
  fi
fi

if want report; then
  echo
  echo "Save report... of two series of 50 runs each compared (native, processor time): the report made, written as one page and to a file, against writing as many bytes to a file:"
  "$native/tests/results_app/report_bench" "$((rounds * 2 + 1))" | sed 's/^/  /'
fi
