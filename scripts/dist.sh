#!/usr/bin/env bash
# Packs the release from the built programs: dist/Vantrel-<file version>-win32.zip, holding the 32-bit
# Vantrel.exe and VantrelResults.exe (taken from beside Vantrel.exe), the players' guide with Windows
# line ends and the license, and dist/SHA256SUMS.
# The zip is reproducible: its entries carry the time of the last commit, a fixed order and fixed
# attributes, so the same sources give the same bytes wherever they are built.
#   scripts/dist.sh <Vantrel.exe> <output folder>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe=$1 out=$2
results_exe="$(dirname "$exe")/VantrelResults.exe"
[ -f "$results_exe" ] || { echo "dist: $results_exe is missing" >&2; exit 1; }

version=$(sed -n 's/.*VALUE "FileVersion", "\([0-9.]*\)".*/\1/p' "$root/resources/vantrel.rc.in")
[ -n "$version" ] || { echo "dist: no file version in resources/vantrel.rc.in" >&2; exit 1; }
epoch=$(git -C "$root" log -1 --format=%ct)
if [ -n "$(git -C "$root" status --porcelain)" ]; then
  echo "dist: note: the working tree has uncommitted changes; the zip is not what the last commit builds" >&2
fi

zip="Vantrel-$version-win32.zip"
mkdir -p "$out"
rm -f "$out/$zip" "$out/SHA256SUMS"
python3 - "$out/$zip" "$epoch" "$exe" "$results_exe" "$root/docs/players-guide.txt" "$root/LICENSE" <<'PY'
import sys, time, zipfile
target, epoch, exe, results_exe, guide, license_file = sys.argv[1], int(sys.argv[2]), *sys.argv[3:]
stamp = time.gmtime(epoch)[:6]
def crlf(path):
    text = open(path, "rb").read().replace(b"\r\n", b"\n")
    return text.replace(b"\n", b"\r\n")
entries = [("Vantrel.exe", open(exe, "rb").read()),
           ("VantrelResults.exe", open(results_exe, "rb").read()),
           ("Players guide.txt", crlf(guide)),
           ("LICENSE.txt", crlf(license_file))]
with zipfile.ZipFile(target, "w") as archive:
    for name, data in entries:
        info = zipfile.ZipInfo(name, date_time=stamp)
        info.compress_type = zipfile.ZIP_DEFLATED
        info.create_system = 0      # made on "MS-DOS": no Unix owner or mode bits
        info.external_attr = 0x20   # the archive attribute, as Windows sets it
        archive.writestr(info, data, compresslevel=9)
PY
(cd "$out" && sha256sum "$zip" >SHA256SUMS)
echo "dist: $out/$zip"
cat "$out/SHA256SUMS"
