# shellcheck shell=sh
# Sourced by every Windows test before it touches Wine or the display: enters the lane ctest gave
# the test (RESOURCE_GROUPS "lanes:1", handed out by ./dev test from the lanes it made), that is its
# own Wine prefix with its wineserver, its HOME (the prefix's Documents folder) and its X display,
# which no other test uses meanwhile. A test enters its lane once: what it starts inherits it, and a
# prefix the test sets up itself (WINEPREFIX=...) is not undone by a later Wine start. Without a lane
# (a test that asks for none) the test stays in the test bed it was started in.
case ${CTEST_RESOURCE_GROUP_0_LANES:-} in
  id:*)
    if [ "${VANTREL_LANE:-}" != "$CTEST_RESOURCE_GROUP_0_LANES" ]; then
      vantrel_lane_id=${CTEST_RESOURCE_GROUP_0_LANES#id:}
      vantrel_lane_id=${vantrel_lane_id%%,*}
      . "${VANTREL_LANES:?the test was given a lane but VANTREL_LANES names no lanes (./dev test makes them)}/$vantrel_lane_id/env"
      export VANTREL_LANE="$CTEST_RESOURCE_GROUP_0_LANES"
    fi
    ;;
esac
