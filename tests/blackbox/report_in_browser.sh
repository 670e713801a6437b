#!/usr/bin/env bash
# A saved report of each kind (one run, two runs, one series, two series) opened in a real browser,
# headless Chromium, with no way out to the network: the page must render (its size, its chart drawn
# in the series' colour, its title as letters), ask for nothing beyond itself, log no console
# message, and print on one page (two series compared: two at most). A control page that breaks
# each rule first shows that the checks see what they look for. The screenshots stay in the work folder (shots/).
# Usage: report_in_browser.sh REPORT_SAMPLES WORK
set -euo pipefail
samples=$1 work=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v chromium >/dev/null || fail "chromium is not installed (scripts/install-deps.sh installs it)"

rm -rf "$work"
mkdir -p "$work/pages" "$work/shots" "$work/logs"
"$samples" "$work/pages" || fail "report_samples could not write the pages"

# A page that fetches an image from an address and logs an error, as no report may.
cat >"$work/pages/control.html" <<'PAGE'
<!DOCTYPE html><html><head><meta charset="utf-8"><title>control</title></head>
<body><p>control</p><img src="http://192.0.2.1/picture.png" alt=""><script>console.error("control")</script></body></html>
PAGE

width=900 height=1200
run=0
# Chromium on one page: a profile of its own each time, every address sent to a closed port, the
# browser's own background requests off, its console and its network log written out.
browse() {  # page name, what to make (--screenshot=... / --print-to-pdf=... / --dump-dom)
  local page=$1 what=$2
  run=$((run + 1))
  local url
  url="file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$work/pages/$page.html")"
  timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --disable-extensions --proxy-server=127.0.0.1:9 \
    --user-data-dir="$work/profile-$run" --log-net-log="$work/logs/$page-$run.json" \
    --enable-logging=stderr --v=0 --no-pdf-header-footer --window-size="$width,$height" "$what" "$url" \
    >"$work/logs/$page-$run.out" 2>"$work/logs/$page-$run.err" ||
    fail "$page: chromium failed ($what); see $work/logs/$page-$run.err"
  rm -rf "$work/profile-$run"
  last="$work/logs/$page-$run"
}

# What the page asked for beyond its own file: requests made for a file:// page (its initiator is
# the page's opaque origin, its site the file scheme), unlike the browser's own.
page_requests() {  # net log
  python3 - "$1" <<'PY'
import json, sys
log = json.load(open(sys.argv[1]))
seen = set()
for event in log.get("events", []):
    params = event.get("params") or {}
    url = params.get("url", "")
    if not url or url.startswith("file:"):
        continue
    if params.get("initiator") == "null" or "site=file://" in params.get("site_for_cookies", ""):
        seen.add(url)
print("\n".join(sorted(seen)))
PY
}
console_lines() { grep -h ':CONSOLE' "$1" || true; }
pages_printed() { grep -a -o '/Type /Pages[^>]*/Count [0-9]*\|/Count [0-9]*' "$1" | grep -o '[0-9]*$' | sort -n | tail -n 1; }
# The screenshot's pixels of a colour.
pixels_of() {  # png, colour as #rrggbb
  convert "$1" -format %c histogram:info:- | grep -i "$2" | sed -E 's/^ *([0-9]+):.*/\1/' | head -n 1
}

# The control page: the checks must see its request and its console message.
browse control --screenshot="$work/shots/control.png"
[ -n "$(page_requests "$last.json")" ] || fail "the control page's request to an address was not seen in the network log"
[ -n "$(console_lines "$last.err")" ] || fail "the control page's console message was not seen"

for page in "one run" "two runs" "one series" "two series"; do
  shot="$work/shots/$page.png"
  browse "$page" --screenshot="$shot"
  [ -s "$shot" ] || fail "$page: no screenshot"
  size=$(identify -format '%wx%h' "$shot")
  [ "$size" = "${width}x$height" ] || fail "$page: the screenshot is $size, not ${width}x$height"
  # A series' bars, or its points and mean line, in its colour: both series' in a comparison.
  colours=('#2F6DB5')
  [[ "$page" != two* ]] || colours+=('#E07B1F')
  for colour in "${colours[@]}"; do
    drawn=$(pixels_of "$shot" "$colour")
    [ "${drawn:-0}" -gt 300 ] || fail "$page: the chart is not drawn (${drawn:-0} pixels of $colour)"
  done
  requests=$(page_requests "$last.json")
  [ -z "$requests" ] || fail "$page: the page asked for: $requests"
  console=$(console_lines "$last.err")
  [ -z "$console" ] || fail "$page: the console says: $console"

  browse "$page" --dump-dom
  dom="$last.out"
  grep -q '<svg ' "$dom" || fail "$page: no SVG in the rendered page"
  grep -q '<table' "$dom" || fail "$page: no table in the rendered page"
  # The hostile map's name stays letters: no element was made of it.
  ! grep -qi '<script' "$dom" || fail "$page: a script element was made"
  grep -q '&lt;script&gt;alert' "$dom" || fail "$page: the map's name is not shown as text"
  [ -z "$(page_requests "$last.json")" ] || fail "$page: the page asked for something while read"

  browse "$page" --print-to-pdf="$work/shots/$page.pdf"
  printed=$(pages_printed "$work/shots/$page.pdf")
  # Two series compared carry both sides' every setting and machine field, the interval's strip and
  # the verdict: two pages at most.
  most=1
  [ "$page" != "two series" ] || most=2
  [ -n "$printed" ] && [ "$printed" -le "$most" ] || fail "$page: printed on ${printed:-no} pages, not on $most at most"
done
echo "PASS"
