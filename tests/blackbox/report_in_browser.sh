#!/usr/bin/env bash
# A saved report of each kind (one run, two runs, one series, two series, comparisons of custom
# detail, and two plans) opened in a real browser, headless Chromium, with no way out to the network: the page must
# render (its size, its chart drawn in the series' colour, its title as letters), ask for nothing
# beyond itself, log no console message, and print on one page (two series compared: two at most).
# Its layout as the browser made it, looked at by a script put into a copy of the page
# (report_layout.js): every text inside its box and clear of the others, no word broken, no chart
# text squeezed, the headline first. Control pages that break each rule first show that the checks
# see what they look for. The screenshots stay in the work folder (shots/).
# Usage: report_in_browser.sh REPORT_SAMPLES WORK
set -euo pipefail
samples=$1 work=$2
layout_script="$(dirname "${BASH_SOURCE[0]}")/report_layout.js"

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v chromium >/dev/null || fail "chromium is not installed (scripts/install-deps.sh installs it)"

rm -rf "$work"
mkdir -p "$work/pages" "$work/shots" "$work/logs" "$work/checked"
"$samples" "$work/pages" || fail "report_samples could not write the pages"

# A page that fetches an image from an address and logs an error, as no report may.
cat >"$work/pages/control.html" <<'PAGE'
<!DOCTYPE html><html><head><meta charset="utf-8"><title>control</title></head>
<body><p>control</p><img src="http://192.0.2.1/picture.png" alt=""><script>console.error("control")</script></body></html>
PAGE

# A page that breaks each rule of the layout once.
cat >"$work/pages/layout control.html" <<'PAGE'
<!DOCTYPE html><html><head><meta charset="utf-8"><title>layout control</title></head><body>
<p>above the headline</p><h1>The headline</h1>
<table><tr><td style="overflow-wrap:anywhere;width:1px">resolution</td><td>1024x768</td></tr></table>
<div style="width:80px;white-space:nowrap">a line far too long for its box</div>
<div style="width:3000px">a line past the window's edge:<span style="margin-left:2500px">here</span></div>
<p style="position:relative">one text<span style="position:absolute;left:0;top:0">another text</span></p>
<svg width="300" height="40"><text x="0" y="20" textLength="60" lengthAdjust="spacingAndGlyphs">squeezed into sixty pixels</text>
<text x="250" y="20">past the chart's edge</text></svg>
</body></html>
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

# The layout's problems as report_layout.js finds them in a copy of the page, at a window width.
layout_problems() {  # page name, width
  local page=$1 width=$2 checked="$work/checked/$1.html"
  python3 - "$work/pages/$page.html" "$checked" "$layout_script" <<'PY'
import sys
page = open(sys.argv[1], encoding="utf-8").read()
script = open(sys.argv[3], encoding="utf-8").read()
at = page.rindex("</body>")
open(sys.argv[2], "w", encoding="utf-8").write(page[:at] + "<script>" + script + "</script>" + page[at:])
PY
  run=$((run + 1))
  timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --disable-extensions --proxy-server=127.0.0.1:9 \
    --user-data-dir="$work/profile-$run" --hide-scrollbars --window-size="$width,$height" \
    --run-all-compositor-stages-before-draw --virtual-time-budget=10000 --dump-dom "file://$checked" \
    >"$work/logs/$page-layout-$width.out" 2>"$work/logs/$page-layout-$width.err" ||
    fail "$page: chromium failed to lay the page out; see $work/logs/$page-layout-$width.err"
  rm -rf "$work/profile-$run"
  python3 - "$work/logs/$page-layout-$width.out" <<'PY'
import html, re, sys
found = re.search(r'<pre id="layout-check">(.*?)</pre>', open(sys.argv[1], encoding="utf-8").read(), re.S)
print(html.unescape(found.group(1)) if found else "problem: the layout was not checked")
PY
}

# The layout's control page: each of its faults is seen.
control=$(layout_problems "layout control" "$width")
for fault in "the first element is not the headline" "the first text is not the headline" "above the headline" \
  "word broken: \"resolution\"" "outside its box" "outside the window" "overlaps" "squeezed" "outside the chart"; do
  grep -qF "problem: $fault" <<<"$control" || fail "the layout's control page: \"$fault\" was not seen in: $control"
done

# The control page: the checks must see its request and its console message.
browse control --screenshot="$work/shots/control.png"
[ -n "$(page_requests "$last.json")" ] || fail "the control page's request to an address was not seen in the network log"
[ -n "$(console_lines "$last.err")" ] || fail "the control page's console message was not seen"

for page in "one run" "two runs" "one series" "two series" "two runs, custom detail" "two series, custom detail" \
  "a plan, resolutions" "a plan, A against B"; do
  shot="$work/shots/$page.png"
  browse "$page" --screenshot="$shot"
  [ -s "$shot" ] || fail "$page: no screenshot"
  size=$(identify -format '%wx%h' "$shot")
  [ "$size" = "${width}x$height" ] || fail "$page: the screenshot is $size, not ${width}x$height"
  # A series' bars, or its points and mean line, in its colour: both series' in a comparison. A
  # plan's configurations stand as bars in the pale band's colour where none is on a scale.
  colours=('#2F6DB5')
  [[ "$page" != two* ]] || colours+=('#E07B1F')
  [[ "$page" != "a plan, A against B" ]] || colours=('#CBDBED')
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
  [[ "$page" == *custom* || "$page" == "a plan"* ]] || grep -q '&lt;script&gt;alert' "$dom" ||
    fail "$page: the map's name is not shown as text"
  [ -z "$(page_requests "$last.json")" ] || fail "$page: the page asked for something while read"

  browse "$page" --print-to-pdf="$work/shots/$page.pdf"
  printed=$(pages_printed "$work/shots/$page.pdf")
  # Two series compared carry both sides' every setting and machine field, the interval's strip and
  # the verdict, and custom detail every custom value: two pages at most.
  most=1
  [[ "$page" != "two series"* && "$page" != *"custom detail" ]] || most=2
  [ -n "$printed" ] && [ "$printed" -le "$most" ] || fail "$page: printed on ${printed:-no} pages, not on $most at most"

  # At the screenshots' width and at a narrower one.
  for layout_width in "$width" 700; do
    layout=$(layout_problems "$page" "$layout_width")
    [[ "$layout" == "checked "* ]] || fail "$page: the layout was not checked: $layout"
    ! grep -q '^problem: ' <<<"$layout" || fail "$page at $layout_width pixels: $(grep '^problem: ' <<<"$layout")"
  done
done
echo "PASS"
