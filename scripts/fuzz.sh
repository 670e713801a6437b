#!/usr/bin/env bash
# Fuzzes one of the readers: scripts/fuzz.sh <fuzz tree> [TARGET] [seconds, default 600].
#   reply-reader   the HTTP reply reader (the default); new inputs in <fuzz tree>/findings/corpus
#   chart-parser   the frame-rate chart reader; new inputs in <fuzz tree>/findings/chart-parser/corpus
#   journal-reader the run journal's reader, with the join and the series; new inputs in
#                  <fuzz tree>/findings/journal-reader/corpus
#   plan-file      the plan file's reader; new inputs in <fuzz tree>/findings/plan-file/corpus
# Anything a run finds is saved beside its corpus folder; the seeds in tests/*/corpus stay as they are.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?usage: fuzz.sh <fuzz tree> [reply-reader|chart-parser|journal-reader|plan-file] [seconds]}
target=reply-reader
if [ $# -ge 2 ] && ! [[ $2 =~ ^[0-9]+$ ]]; then
  target=$2
  shift
fi
seconds=${2:-600}
case "$target" in
  reply-reader)
    fuzzer="$build/tests/update/fuzz_reply_reader" seeds="$root/tests/update/corpus"
    out="$build/findings" what="the reply reader" finding="crash, hang or oversized reply" ;;
  chart-parser)
    fuzzer="$build/tests/results/fuzz_chart_parser" seeds="$root/tests/results/corpus"
    out="$build/findings/chart-parser" what="the chart reader" finding="crash, hang or failed check" ;;
  journal-reader)
    fuzzer="$build/tests/results/fuzz_journal_reader" seeds="$root/tests/results/journal_corpus"
    out="$build/findings/journal-reader" what="the run journal's reader" finding="crash, hang or failed check" ;;
  plan-file)
    fuzzer="$build/tests/repeat/fuzz_plan_file" seeds="$root/tests/repeat/plan_corpus"
    out="$build/findings/plan-file" what="the plan file's reader" finding="crash, hang or failed check" ;;
  *) echo "fuzz: unknown target '$target' (reply-reader, chart-parser, journal-reader or plan-file)" >&2; exit 2 ;;
esac
if [ ! -x "$fuzzer" ]; then
  echo "fuzz: $fuzzer is missing (the fuzz tree builds it)" >&2
  exit 1
fi

mkdir -p "$out/corpus"
log="$out/last-run.txt"
echo "Fuzzing $what for $seconds s (log: $log)"
set +e
"$fuzzer" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$out/" "$out/corpus" "$seeds" >"$log" 2>&1
rc=$?
set -e

grep -E '^(Done|stat::)|INFO: .*(seed corpus|files found)' "$log" || true
echo "corpus: $(find "$out/corpus" -type f | wc -l) inputs in $out/corpus"
artifacts=$(find "$out" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \))
if [ "$rc" -ne 0 ] || [ -n "$artifacts" ]; then
  echo "fuzz: FAILED (exit $rc); findings:" >&2
  echo "${artifacts:-none saved}" >&2
  grep -E 'ERROR|SUMMARY' "$log" >&2 || true
  exit 1
fi
echo "fuzz: no $finding"
