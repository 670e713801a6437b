#!/usr/bin/env bash
# The update reply on the About page at 96, 120 and 144 pixels per inch, in a build of the program
# whose update address is a loopback server: the reply naming the program's own version, then one of
# 64 characters with the byte 0xE9 in it. After each, the version label stands where it stood, ends
# inside its page, and the window keeps its width; the byte shows as e-acute. Screenshots of the
# About page after the long reply are left in the work folder.
# Needs the test bed of ./dev test: WINEPREFIX, HOME and DISPLAY. Changes the prefix's display
# setting while it runs (and puts it back), so it runs alone.
set -euo pipefail
wine=$1 program=$2 port=$3 stand_in=$4 probe=$5 fixture=$6 work=$7

source "$(dirname "${BASH_SOURCE[0]}")/test_bed.sh"

desktop='HKCU\Control Panel\Desktop'
# The display setting as it was, put back however the script ends.
earlier_setting=$("$wine" reg query "$desktop" /v LogPixels 2>/dev/null | tr -d '\r' |
  awk '$1 == "LogPixels" { print $3 }') || true
restore_setting() {
  if [ -n "$earlier_setting" ]; then
    "$wine" reg add "$desktop" /v LogPixels /t REG_DWORD /d "$((earlier_setting))" /f >/dev/null 2>&1
  else
    "$wine" reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1
  fi
}
server=""
at_exit '[ -z "$server" ] || kill "$server" 2>/dev/null'
at_exit restore_setting

# The service answers every request with the bytes the script last put in $reply.
reply="$work/reply.bin"
python3 "$(dirname "${BASH_SOURCE[0]}")/version_service.py" "$port" "$reply" &
server=$!

# 64 characters, one of them the byte 0xE9 ("caf" and e-acute in the system's 8-bit text).
long_reply=$(printf '9.9.9.9 caf\xe9 %s' "$(printf 'x%.0s' $(seq 51))")
[ "$(printf '%s' "$long_reply" | wc -c)" -eq 64 ] || fail "the long reply is not 64 bytes"
long_shown="9.9.9.9 café $(printf 'x%.0s' $(seq 51))"

label="  Current Version: "
shown_after() { [[ "$(probe text "$label")" == *"Available Version: $1" ]]; }

for setting in 96 120 144; do
  "$wine" reg add "$desktop" /v LogPixels /t REG_DWORD /d "$setting" /f >/dev/null 2>&1 ||
    fail "could not set $setting pixels per inch"
  fresh_config
  start_program "$work/game" "$program"
  xdotool mousemove --window "$window" 60 60 click 1
  wait_for 30 state_is foreground=main || fail "the main window did not become active ($setting)"
  xdotool key --clearmodifiers alt+a
  wait_for 30 probe center "Search for Update" || fail "Alt+A did not show the About page ($setting)"
  own=$(probe text "Version ") || fail "no version label ($setting)"
  own=${own#Version }
  read -r _ _ _ _ _ designed < <(probe place "Search for Update")

  # The program's own version: the link stays "Search for Update", and a second check can follow.
  printf '%s' "$own" >"$reply"
  click "Search for Update"
  wait_for 60 shown_after "$own" || fail "the check did not show the own version ($setting): $(probe text "$label")"
  # The link takes clicks again only once the check's handler has returned, after the label.
  still_answers "the check with the own version ($setting)"
  read -r left top right bottom page width < <(probe place "$label")
  [ "$right" -le "$page" ] || fail "the label ends at $right, past its page's $page ($setting)"
  [ "$width" = "$designed" ] || fail "the window's client area went from $designed to $width pixels wide ($setting)"

  printf '%s' "$long_reply" >"$reply"
  # Away from the first click's point: two presses on one spot soon after each other are a double
  # click, which a link does not take as a click.
  read -r x y < <(probe center "Search for Update") || fail "no link to check again ($setting)"
  xdotool mousemove "$((x - 20))" "$y" click 1
  wait_for 60 probe center "Download now" || fail "the long reply did not end with \"Download now\" ($setting)"
  shown=$(probe text "$label")
  [[ "$shown" == *"Available Version: $long_shown" ]] || fail "the long reply showed: $shown ($setting)"
  read -r left2 top2 right2 bottom2 page2 width2 < <(probe place "$label")
  [ "$left2 $top2" = "$left $top" ] || fail "the label moved from $left,$top to $left2,$top2 ($setting)"
  [ "$right2" -le "$page2" ] || fail "the label ends at $right2, past its page's $page2 ($setting)"
  [ "$width2" = "$width" ] || fail "the window's client area went from $width to $width2 pixels wide ($setting)"
  [ "$((bottom2 - top2))" = "$((bottom - top))" ] || fail "the label went from $((bottom - top)) to $((bottom2 - top2)) pixels high ($setting)"
  still_answers "the long reply ($setting)"
  import -window root "$work/about-$setting.png" 2>/dev/null || true
  echo "$setting pixels per inch: label at $left,$top, ${right2} of ${page2} wide, window $width wide"

  probe close || fail "could not ask the window to close ($setting)"
  ended_and_restored "update reply at $setting"
done
echo "PASS"
