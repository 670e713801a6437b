#!/bin/sh
# The client against a server no one here wrote: python's http.server on the loopback address,
# serving vantrel.php (a static file, so the query is ignored) and a 404 for anything else.
# Usage: interop.sh <update_fetch.exe>; runs it through Wine ($VANTREL_WINE when set).
set -eu
fetch=$1
site=$(mktemp -d)
log=$(mktemp)
server=
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$site" "$log"
}
trap cleanup EXIT

printf '0.2.0.45' >"$site/vantrel.php"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$log" 2>&1 &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/.* port \([0-9][0-9]*\).*/\1/p' "$log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then echo "http.server did not start:"; cat "$log"; exit 1; fi

status=0
out=$("${VANTREL_WINE:-wine}" "$fetch" "http://127.0.0.1:$port/vantrel.php?section=Version&value=Full") || status=$?
out=$(printf '%s' "$out" | tr -d '\r')  # a Windows program ends its lines in CRLF
echo "vantrel.php: $out (exit $status)"
[ "$status" -eq 0 ] && [ "$out" = "answer: [0.2.0.45]" ] || { cat "$log"; exit 1; }

status=0
out=$("${VANTREL_WINE:-wine}" "$fetch" "http://127.0.0.1:$port/missing.php?section=Version&value=Full") || status=$?
out=$(printf '%s' "$out" | tr -d '\r')
echo "missing.php: $out (exit $status)"
[ "$status" -eq 2 ] && [ "$out" = "failure" ] || { cat "$log"; exit 1; }
echo "interop passed"
