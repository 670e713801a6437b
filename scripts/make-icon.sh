#!/usr/bin/env bash
# Draws the program icon, a gauge on a rounded blue tile, and writes resources/vantrel.ico with
# 48, 32 and 16 pixel images at 32 bits per pixel (soft edges through the alpha channel).
# One large drawing is scaled down to each size.
# Needs ImageMagick's convert and python3. The result is committed; the build never runs this.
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

for size in 48 32 16; do
  convert "$tmp/big.png" -filter Lanczos -resize ${size}x${size} -depth 8 "RGBA:$tmp/$size.rgba"
done

python3 - "$tmp" "$out" <<'PY'
import struct, sys
tmp, out = sys.argv[1], sys.argv[2]
sizes = [48, 32, 16]
images = []
for n in sizes:
    rgba = open(f"{tmp}/{n}.rgba", "rb").read()
    assert len(rgba) == n * n * 4
    # An icon image is a BITMAPINFOHEADER of double height (colour + mask), rows bottom-up in BGRA,
    # then a 1-bit AND mask that 32-bit images leave empty (the alpha channel decides).
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in reversed(range(n)):
        row = bytearray()
        for x in range(n):
            r, g, b, a = rgba[(y * n + x) * 4:(y * n + x) * 4 + 4]
            if a < 4:  # the scaling filter's faint ringing outside the tile: clear it
                r = g = b = a = 0
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    mask_stride = ((n + 31) // 32) * 4
    images.append(header + b"".join(rows) + bytes(mask_stride * n))
with open(out, "wb") as f:
    f.write(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for n, data in zip(sizes, images):
        f.write(struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(data), offset))
        offset += len(data)
    for data in images:
        f.write(data)
PY
echo "wrote $out"
