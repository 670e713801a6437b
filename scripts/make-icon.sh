#!/usr/bin/env bash
# Draws the program icon, a gauge on a rounded blue tile, and writes resources/vantrel.ico with
# 48, 32 and 16 pixel images at 32 bits per pixel (soft edges through the alpha channel).
# One large drawing is scaled down to each size.
# Needs ImageMagick's convert. The result is committed; the build never runs this.
# Usage: scripts/make-icon.sh [OUTPUT]   (default: resources/vantrel.ico)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/resources/vantrel.ico}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The drawing, laid out on a 384-pixel square. Arc bands are filled polygons with round ends:
# ImageMagick 6 strokes wide arcs with a closing chord.
band() {  # band FROM TO COLOUR: a ring piece around the dial centre, angles clockwise from east
  awk -v a0="$1" -v a1="$2" -v colour="$3" 'BEGIN {
    pi = atan2(0, -1); cx = 192; cy = 220; ro = 138; ri = 102; rm = (ro + ri) / 2; w = (ro - ri) / 2
    printf "fill %s polygon", colour
    for (a = a0; a <= a1; a += 3) printf " %.1f,%.1f", cx + ro * cos(a * pi / 180), cy + ro * sin(a * pi / 180)
    for (a = a1; a >= a0; a -= 3) printf " %.1f,%.1f", cx + ri * cos(a * pi / 180), cy + ri * sin(a * pi / 180)
    for (i = 0; i < 2; i++) {
      t = (i ? a1 : a0) * pi / 180; x = cx + rm * cos(t); y = cy + rm * sin(t)
      printf " circle %.1f,%.1f %.1f,%.1f", x, y, x + w, y
    }
  }'
}
needle=$(awk 'BEGIN {
  pi = atan2(0, -1); t = 300 * pi / 180; n = 30 * pi / 180
  printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f", 192 + 92 * cos(t), 220 + 92 * sin(t), 192 + 22 * cos(n), 220 + 22 * sin(n), 192 - 22 * cos(n), 220 - 22 * sin(n)
}')
convert -size 384x384 xc:none -stroke none \
  -draw "fill '#1b4f8a' roundrectangle 12,12 372,372 72,72" \
  -draw "fill '#2f6db5' roundrectangle 12,12 372,250 72,72" \
  -draw "$(band 150 285 "'#ffffff'")" \
  -draw "$(band 305 390 "'#ff6b6b'")" \
  -draw "fill '#ffd166' $needle" \
  -draw "fill '#ffd166' circle 192,220 192,256" \
  "$tmp/big.png"

# One image per size, scaled from the drawing; alpha below 4 (the scaling filter's faint ringing
# outside the tile) is cleared. ImageMagick writes them as 32-bit images with alpha into one icon.
clear="-channel A -fx a<4/255?0:a +channel"
# shellcheck disable=SC2086
convert "$tmp/big.png" -filter Lanczos \
  \( -clone 0 -resize 48x48 $clear \) \( -clone 0 -resize 32x32 $clear \) \( -clone 0 -resize 16x16 $clear \) \
  -delete 0 -depth 8 -compress none "ICO:$out"
echo "wrote $out"
