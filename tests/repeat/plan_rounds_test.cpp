// The order a plan's configurations take turns in: every configuration at the same average place of
// its rounds, so that a drift in time falls on all of them alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "repeat/plan_rounds.h"

namespace vantrel::repeat {
namespace {

// "AB BA BA AB": the configurations as letters, a space between rounds.
std::string OrderText(const std::vector<Slot>& order) {
  std::string text;
  int round = 0;
  for (const Slot& slot : order) {
    if (slot.round != round && round != 0) text += ' ';
    round = slot.round;
    text += static_cast<char>('A' + slot.configuration);
  }
  return text;
}

// Each configuration's average place in its rounds, from 0.
std::vector<double> AveragePlaces(const std::vector<Slot>& order, int configurations) {
  std::vector<double> sum(configurations), count(configurations);
  int round = 0, place = 0;
  for (const Slot& slot : order) {
    place = slot.round == round ? place + 1 : 0;
    round = slot.round;
    sum[slot.configuration] += place;
    ++count[slot.configuration];
  }
  for (int c = 0; c < configurations; ++c) sum[c] /= count[c];
  return sum;
}

TEST(BalancedOrder, EveryConfigurationAtTheSameAveragePlace) {
  struct Case {
    std::vector<int> runs;
    const char* order;
    std::vector<double> places;
  };
  const Case cases[] = {
      {{1, 1}, "AB", {0, 1}},
      {{2, 2}, "AB BA", {0.5, 0.5}},
      {{4, 4}, "AB BA BA AB", {0.5, 0.5}},
      // An odd count leaves the last round's places as they fall.
      {{3, 3}, "AB BA BA", {2.0 / 3, 1.0 / 3}},
      {{2, 2, 2}, "ABC CBA", {1, 1, 1}},
      {{6, 6, 6}, "ABC CBA BCA ACB CAB BAC", {1, 1, 1}},
      {{4, 4, 4, 4, 4}, "ABCDE EDCBA BCDEA AEDCB", {2, 2, 2, 2, 2}},
      // A configuration with fewer runs drops out of the rounds after its last.
      {{3, 1}, "AB A A", {0, 1}},
      {{1, 2, 2}, "ABC CB", {0, 1, 1}},
  };
  for (const Case& c : cases) {
    const std::vector<Slot> order = BalancedOrder(c.runs);
    EXPECT_EQ(OrderText(order), c.order) << c.order;
    const std::vector<double> places = AveragePlaces(order, static_cast<int>(c.runs.size()));
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(places[i], c.places[i], 1e-12) << c.order << " " << i;
  }
}

// For any number of configurations: after every even number of rounds each one's average place is
// the middle, so each one's average time in the plan is the same; over 2k rounds each configuration
// stands at every place twice.
TEST(BalancedOrder, TheMiddleAfterEveryPairOfRoundsAndEveryPlaceTwiceIn2kRounds) {
  for (int k = 1; k <= 8; ++k) {
    for (int rounds = 2; rounds <= 4 * k; rounds += 2) {
      const std::vector<Slot> order = BalancedOrder(std::vector<int>(k, rounds));
      ASSERT_EQ(order.size(), static_cast<std::size_t>(k * rounds));
      std::vector<double> time(k);
      for (std::size_t t = 0; t < order.size(); ++t) {
        EXPECT_EQ(order[t].round, static_cast<int>(t) / k + 1);
        time[order[t].configuration] += static_cast<double>(t) / rounds;
      }
      for (int c = 0; c < k; ++c) {
        EXPECT_NEAR(AveragePlaces(order, k)[c], (k - 1) / 2.0, 1e-12)
            << k << " configurations, " << rounds << " rounds";
        EXPECT_NEAR(time[c], time[0], 1e-9) << k << " configurations, " << rounds << " rounds";
      }
    }
    const std::vector<Slot> order = BalancedOrder(std::vector<int>(k, 2 * k));
    std::vector<std::vector<int>> at(k, std::vector<int>(k));
    for (std::size_t t = 0; t < order.size(); ++t) ++at[order[t].configuration][t % k];
    for (int c = 0; c < k; ++c) {
      for (int place = 0; place < k; ++place) EXPECT_EQ(at[c][place], 2) << k << " configurations";
    }
  }
}

}  // namespace
}  // namespace vantrel::repeat
