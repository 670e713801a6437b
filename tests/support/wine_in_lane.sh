#!/bin/sh
# Wine in the test's lane (lane.sh): the Windows tree's cross-compiling emulator, so every test
# program ctest starts, and every Wine start of a test script given it, runs in the test's lane.
. "$(dirname "$0")/lane.sh"
exec wine "$@"
