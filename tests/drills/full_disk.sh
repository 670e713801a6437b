#!/usr/bin/env bash
# Drill: the game's configuration folder on a full disk. Mounts a file system of 64 KiB over the
# folder for the time of the in-process drill program, which checks the rest. Needs root for the
# mount; elsewhere the drill is skipped (exit 77) with the reason.
# Needs the test bed of ./dev test: WINEPREFIX, HOME, DISPLAY and VANTREL_WINE.
set -euo pipefail
drill=$1 stand_in=$2 work=$3
wine=${VANTREL_WINE:-wine}

source "$(dirname "${BASH_SOURCE[0]}")/../blackbox/test_bed.sh"
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: mounting a small file system needs root"
  exit 77
fi
if ! mount -t tmpfs -o size=64k vantrel-full-disk "$config_dir"; then
  echo "SKIP: could not mount a small file system over $config_dir"
  exit 77
fi
at_exit 'umount "$config_dir"'
"$wine" "$drill"
