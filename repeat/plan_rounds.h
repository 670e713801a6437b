#pragma once
// The order in which a plan's configurations take turns. A machine's frame rate drifts while it
// runs (it warms up, a background task starts, a driver clocks down); a configuration measured
// later than another would carry the drift as its difference. So the rounds interleave them, and
// each round plays them in an order that puts every configuration, on average, at the same place:
// round 2j plays them rotated by j, round 2j + 1 the same rotation backwards. Two configurations go
// A B, B A, B A, A B, ...; after every even number of rounds each configuration's average place in
// its round is exactly the middle, (k - 1) / 2 for k configurations, so a drift that is linear in
// time falls on all of them alike; over 2k rounds each takes every place twice.
#include <span>
#include <vector>

namespace vantrel::repeat {

// One counted launch of the plan: which configuration (from 0), in which round (from 1).
struct Slot {
  int configuration = 0;
  int round = 0;
  friend bool operator==(const Slot&, const Slot&) = default;
};

// The counted launches of configurations with these counts, in the order they are played: as many
// rounds as the largest count, each configuration in the rounds up to its own count.
std::vector<Slot> BalancedOrder(std::span<const int> runs);

}  // namespace vantrel::repeat
