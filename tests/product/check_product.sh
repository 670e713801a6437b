#!/usr/bin/env bash
# The shipped program: a 32-bit Windows GUI executable that needs no DLL beyond Windows' own.
set -euo pipefail
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
# The native tree checks what the Windows tree built; without it there is nothing to check yet.
if [ ! -f "$exe" ]; then
  echo "SKIPPED: $exe is not built yet (cmake --build --preset windows)"
  exit 77
fi
objdump=i686-w64-mingw32-objdump
$objdump -f "$exe" | grep -q 'file format pei-i386' || fail "not a 32-bit Windows executable"
headers=$($objdump -p "$exe")
grep -qE '^Subsystem\s+0*2\s' <<<"$headers" || fail "not a GUI-subsystem program"
grep -q '\.rsrc' < <($objdump -h "$exe") || fail "no resource section"
allowed='^(kernel32|user32|gdi32|shell32|comdlg32|comctl32|version|ws2_32|shfolder|advapi32|msvcrt|ole32|uxtheme|msimg32)\.dll$'
bad=0
while read -r dll; do
  if ! grep -qiE "$allowed" <<<"$dll"; then echo "unexpected DLL: $dll"; bad=1; fi
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
[ $bad -eq 0 ] || fail "the program needs DLLs that Windows does not have"
echo "PASS: $exe is a statically linked 32-bit GUI program"
