#!/usr/bin/env bash
# Fuzzes the HTTP reply reader: scripts/fuzz.sh <fuzz tree> [seconds, default 600].
# New inputs collect in <fuzz tree>/findings/corpus, crashes in <fuzz tree>/findings/; the seeds in
# tests/update/corpus stay as they are.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?usage: fuzz.sh <fuzz tree> [seconds]}
seconds=${2:-600}
fuzzer="$build/tests/update/fuzz_reply_reader"
if [ ! -x "$fuzzer" ]; then
  echo "fuzz: $fuzzer is missing (the fuzz tree builds it)" >&2
  exit 1
fi

out="$build/findings"
mkdir -p "$out/corpus"
log="$out/last-run.txt"
echo "Fuzzing the reply reader for $seconds s (log: $log)"
set +e
"$fuzzer" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$out/" "$out/corpus" "$root/tests/update/corpus" >"$log" 2>&1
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
echo "fuzz: no crash, hang or oversized reply"
