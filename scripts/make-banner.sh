#!/usr/bin/env bash
# Draws the main window's banner: a 400 x 200 baseline JFIF JPEG with the program's name, a
# frame-rate trace and a gauge on a night-blue gradient. Needs ImageMagick's convert.
# Usage: scripts/make-banner.sh [OUTPUT]   (default: resources/banner.jpg)
# The result is committed; the build never runs this script.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/resources/banner.jpg}
font_bold=${VANTREL_FONT_BOLD:-DejaVu-Sans-Bold}
font=${VANTREL_FONT:-DejaVu-Sans}

# The frame-rate trace: a calm wave with a few dips, sampled every 4 pixels.
trace=$(awk 'BEGIN {
  for (x = 16; x <= 384; x += 4) {
    y = 156 - 6 * sin(x / 11.0) - 4 * sin(x / 4.3 + 1) - 8 * exp(-((x - 140) ^ 2) / 90) + 10 * exp(-((x - 250) ^ 2) / 60)
    printf "%d,%.1f ", x, y
  }
}')

# The gauge: centre, radius, and tick marks along a 240-degree arc.
cx=318 cy=92 r=54
ticks=$(awk -v cx=$cx -v cy=$cy -v r=$r 'BEGIN {
  pi = atan2(0, -1)
  for (i = 0; i <= 12; i++) {
    a = (150 + i * 20) * pi / 180
    inner = (i % 3 == 0) ? r - 13 : r - 9
    printf "line %.1f,%.1f %.1f,%.1f ", cx + inner * cos(a), cy + inner * sin(a), cx + (r - 4) * cos(a), cy + (r - 4) * sin(a)
  }
}')
needle_angle=348   # degrees, clockwise from the positive x axis; near the top of the scale
needle=$(awk -v cx=$cx -v cy=$cy -v r=$r -v a=$needle_angle 'BEGIN {
  pi = atan2(0, -1); t = a * pi / 180; s = (a + 90) * pi / 180
  printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f", cx + (r - 14) * cos(t), cy + (r - 14) * sin(t), cx + 4 * cos(s), cy + 4 * sin(s), cx - 4 * cos(s), cy - 4 * sin(s)
}')

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Background: diagonal night-blue gradient with a soft glow behind the name.
convert -size 400x200 -define gradient:angle=115 gradient:'#0a1530-#1b4f8a' "$tmp/base.png"
convert -size 400x200 xc:none -fill '#4fa3ff' -draw "ellipse 120,88 150,70 0,360" -blur 0x40 \
  -channel A -evaluate multiply 0.35 +channel "$tmp/glow.png"

# Grid of the chart area and the trace with a blurred copy under it as its glow.
convert -size 400x200 xc:none -stroke '#ffffff' -strokewidth 1 -fill none \
  -draw "stroke-opacity 0.10 line 16,128 384,128 line 16,146 384,146 line 16,164 384,164 line 16,182 384,182" \
  "$tmp/grid.png"
convert -size 400x200 xc:none -fill none -stroke '#ffb347' -strokewidth 5 -draw "polyline $trace" \
  -blur 0x4 "$tmp/trace_glow.png"
convert -size 400x200 xc:none -fill none -stroke '#ffd27a' -strokewidth 2 \
  -draw "stroke-linejoin round polyline $trace" "$tmp/trace.png"

# The gauge: dark dial, coloured scale arc, ticks, needle and hub.
convert -size 400x200 xc:none \
  -fill '#08122a' -stroke '#7fb8ff' -strokewidth 2 -draw "circle $cx,$cy $((cx + r)),$cy" \
  -fill none -strokewidth 3 \
  -stroke '#3ddc97' -draw "arc $((cx - r + 17)),$((cy - r + 17)) $((cx + r - 17)),$((cy + r - 17)) 150,250" \
  -stroke '#ffd166' -draw "arc $((cx - r + 17)),$((cy - r + 17)) $((cx + r - 17)),$((cy + r - 17)) 250,330" \
  -stroke '#ff6b6b' -draw "arc $((cx - r + 17)),$((cy - r + 17)) $((cx + r - 17)),$((cy + r - 17)) 330,390" \
  -stroke '#dce9ff' -strokewidth 2 -draw "$ticks" \
  -stroke none -fill '#ffffff' -draw "$needle" \
  -fill '#ff6b6b' -draw "circle $cx,$cy $((cx + 6)),$cy" \
  -fill '#dce9ff' -font "$font" -pointsize 10 -gravity none -draw "text $((cx - 10)),$((cy + 30)) 'FPS'" \
  "$tmp/gauge.png"

# The name and a line under it.
convert -size 400x200 xc:none \
  -font "$font_bold" -pointsize 52 -fill '#00000080' -draw "text 26,92 'Vantrel'" -blur 0x2 \
  -fill '#ffffff' -draw "text 22,88 'Vantrel'" \
  -font "$font" -pointsize 13 -fill '#b9d4ff' -draw "text 25,110 'Repeatable frame-rate benchmarks'" \
  "$tmp/text.png"

convert "$tmp/base.png" "$tmp/glow.png" -composite "$tmp/grid.png" -composite \
  "$tmp/trace_glow.png" -composite "$tmp/trace.png" -composite \
  "$tmp/gauge.png" -composite "$tmp/text.png" -composite \
  -alpha off -colorspace sRGB -type TrueColor -strip \
  -interlace none -sampling-factor 2x2 -quality 92 "JPEG:$out"

# Baseline (not progressive), JFIF, 400 x 200: what the program and its tests expect.
found=$(identify -format '%m %wx%h %[interlace]' "$out")
[ "$found" = "JPEG 400x200 None" ] || { echo "make-banner: unexpected result: $found" >&2; exit 1; }
[ "$(head -c 10 "$out" | tail -c 4)" = JFIF ] || { echo "make-banner: no JFIF header" >&2; exit 1; }
echo "wrote $out ($found)"
