#!/usr/bin/env bash
# What a Run's journal line says the game ran on, against what the Linux side's own sources say of
# the same machine: the graphics driver as vulkaninfo prints it (and, with Vulkan's drivers hidden,
# OpenGL as glxinfo -B prints it), the kernel as uname, the processor, its count and the memory as
# /proc, Wine and the Windows version it tells as wine --version and cmd's ver, the desktop as
# xdpyinfo. Then a d3d9.dll beside the game that the prefix's overrides load
# before Wine's own: the line names it, and without the override, Wine's own.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY, and the Linux side's tools
# (vulkan-tools, mesa-utils): without them it fails.
set -euo pipefail
wine=$1 program=$2 stand_in=$3 probe=$4 fixture=$5 work=$6

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"

for tool in vulkaninfo glxinfo python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing: ./dev test installs it (scripts/install-deps.sh)"
done
journal="$stats/Vantrel runs.csv"

# A field of the journal's last line, by its header name.
field() {
  python3 - "$journal" "$1" <<'PY'
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline="", encoding="utf-8")))
print(rows[-1][sys.argv[2]] if rows else "")
PY
}
same() {  # journal field, what the system says
  local read
  read=$(field "$1")
  [ "$read" = "$2" ] || fail "the journal's \"$1\" is \"$read\"; the system says \"$2\""
}
journal_lines_are() { [ -f "$journal" ] && [ "$(($(wc -l <"$journal") - 1))" -eq "$1" ]; }

# One Run through the program started with `env` (NAME=value...), its journal line waited for.
run_once() {  # number, NAME=value...
  local number=$1; shift
  rm -f "$log"
  # As long as the results window is given: on a machine loaded by several test runs, a start
  # (the second, with Vulkan's drivers hidden) once took longer than a minute to show its window.
  start_shown 120 Vantrel "$work/game" "$@" "$program" || fail "Run $number: the main window did not appear (waited 120 s)"
  wait_until 60 "Run $number: the main window did not fade in" state_is main_visible=1 alpha=255
  wait_for 120 probe answers || fail "Run $number: the program does not answer after its start"
  activate "$window" main
  press "$window" main alt+r "Run $number" test -s "$log"
  wait_until 60 "Run $number: no journal line" journal_lines_are "$number"
  probe close || fail "Run $number: could not ask the window to close"
  ended_and_restored "Run $number"
}

# The Linux side's view of the same Vulkan driver (the first device, as the program takes it when
# the adapter's ids match none).
# Each tool's output is read whole before a line is picked: an awk that stopped at the first match
# could end the tool with SIGPIPE, which pipefail takes for a failure that ends the script unsaid.
vulkan_summary=$(vulkaninfo --summary 2>/dev/null) || fail "vulkaninfo --summary failed"
vulkan() { awk -v key="$1" '$1 == key && !found { sub(/^[^=]*= /, ""); print; found = 1 }' <<<"$vulkan_summary"; }
device=$(vulkan deviceName)
[ -n "$device" ] || fail "vulkaninfo names no device: the test bed's Mesa Vulkan driver is missing"

fresh_config
fresh_stats
run_once 1
same "Vulkan device" "$device"
same "Vulkan driver" "$(vulkan driverName) $(vulkan driverInfo)"
same "Vulkan vendor id" "$(printf '%04X' "$(vulkan vendorID)")"
same "Vulkan device id" "$(printf '%04X' "$(vulkan deviceID)")"
same "OpenGL renderer" ""  # asked only without Vulkan
same "host system" "$(uname -s) $(uname -r)"
same "processor" "$(awk -F': *' '/^model name/ { print $2; exit }' /proc/cpuinfo | sed 's/ *$//')"
same "logical processors" "$(nproc --all)"
same "memory MiB" "$(awk '/^MemTotal:/ { print int($2 / 1024); exit }' /proc/meminfo)"
same "Wine build" "$("$wine" --version)"
same "Wine" "$("$wine" --version | sed -E 's/^wine-([^ ]+).*/\1/')"
same "Windows" "$("$wine" cmd /c ver 2>/dev/null | tr -d '\r' | sed -n 's/^Microsoft Windows //p')"
desktop=$(xdpyinfo) || fail "xdpyinfo failed"
same "desktop" "$(awk '$1 == "dimensions:" && !found { print $2; found = 1 }' <<<"$desktop")"
same "game path" "$("$wine" winepath -w "$work/game/UT3.exe" 2>/dev/null | tr -d '\r')"
same "Direct3D 9 layer" "Wine's own"
same "Direct3D 10 layer" ""  # DX10 is off

# Vulkan's drivers hidden from the loader: OpenGL names the driver, as glxinfo does.
run_once 2 VK_ICD_FILENAMES=/nonexistent.json VK_DRIVER_FILES=/nonexistent.json
gl_info=$(glxinfo -B 2>/dev/null) || fail "glxinfo -B failed"
gl() { sed -n "s/^OpenGL $1 string: //p" <<<"$gl_info" | sed -n 1p; }
same "Vulkan device" ""
same "OpenGL renderer" "$(gl renderer)"
same "OpenGL version" "$(gl version)"

# A stand-in d3d9.dll beside the game (a file with a version resource: the stand-in game's own,
# 1.5.0.0), loaded before Wine's own as the game's overrides in the prefix say.
cp "$stand_in" "$work/game/d3d9.dll"
overrides='HKCU\Software\Wine\AppDefaults\UT3.exe\DllOverrides'
at_exit "\"\$wine\" reg delete 'HKCU\\Software\\Wine\\AppDefaults\\UT3.exe' /f >/dev/null 2>&1"
"$wine" reg add "$overrides" /v d3d9 /d native,builtin /f >/dev/null 2>&1 || fail "could not set the override"
run_once 3
same "Direct3D 9 layer" "d3d9.dll 1.5.0.0, beside the game"
"$wine" reg delete "$overrides" /v d3d9 /f >/dev/null 2>&1 || fail "could not take the override away"
run_once 4
same "Direct3D 9 layer" "Wine's own"
cp "$journal" "$work/journal.csv"  # to look at afterwards
echo "PASS"
