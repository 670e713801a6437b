// The drift test: its fit against a reference on a table of cases, its words, and the rate at
// which it says a steady machine changed, which must be the 5 % its interval claims.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "repeat/drift.h"
#include "tests/repeat/simulated.h"

namespace vantrel::repeat {
namespace {

struct Reference {
  const char* name;
  std::vector<int> rounds;
  std::vector<double> fps;
  double slope, intercept, slope_error, low, high;
};

// scipy's values for the cases, written by tests/repeat/drift_reference.py.
const Reference kReference[] = {
#include "tests/repeat/drift_cases.inc"
};

TEST(FitLine, AgainstTheReference) {
  for (const Reference& c : kReference) {
    const std::vector<double> x(c.rounds.begin(), c.rounds.end());
    const auto fit = FitLine(x, c.fps);
    ASSERT_TRUE(fit) << c.name;
    const auto near = [&c](double value, double reference, const char* what) {
      EXPECT_NEAR(value, reference, 1e-9 * (1 + std::abs(reference))) << c.name << ": " << what;
    };
    near(fit->slope, c.slope, "slope");
    near(fit->intercept, c.intercept, "intercept");
    near(fit->slope_error, c.slope_error, "standard error");
    near(fit->low, c.low, "interval's low end");
    near(fit->high, c.high, "interval's high end");
    EXPECT_EQ(fit->degrees_of_freedom, c.rounds.size() - 2.0) << c.name;
  }
  // Nothing to fit: too few points, or all in one round.
  EXPECT_FALSE(FitLine(std::vector<double>{1, 2}, std::vector<double>{40, 41}));
  EXPECT_FALSE(FitLine(std::vector<double>{3, 3, 3}, std::vector<double>{40, 41, 42}));
}

std::vector<RoundRun> Runs(std::vector<double> fps) {
  std::vector<RoundRun> runs;
  for (std::size_t i = 0; i < fps.size(); ++i) runs.push_back({static_cast<int>(i) + 1, fps[i]});
  return runs;
}

TEST(DriftOf, SaysTheMachineChangedOnlyWhenTheIntervalExcludesZero) {
  struct Case {
    const char* name;
    std::vector<RoundRun> runs;
    bool drifted;
    const char* text;
  };
  const Case cases[] = {
      // Slope -0.2440 a round over 7 rounds, of a mean of 59.54: -2.87 %.
      {"a steady fall", Runs({60.4, 60.1, 59.9, 59.8, 59.3, 59.2, 58.9, 58.7}), true,
       "the frame rate fell 2.9 % across the rounds: the machine's state changed during the plan"},
      {"a rise on a straight line", Runs({40, 40.5, 41, 41.5}), true,
       "the frame rate rose 3.7 % across the rounds: the machine's state changed during the plan"},
      // Slope 0.08 (95 %: -0.42 to 0.58) over 5 rounds, of 41.1.
      {"a rise within the noise", Runs({41.2, 40.1, 41.9, 40.6, 41.8, 41.0}), false,
       "no trend across the rounds could be told from the noise (95 % interval: -5.1 % to +7.1 %)"},
      {"equal runs", Runs({45.5, 45.5, 45.5}), false,
       "no trend across the rounds could be told from the noise (95 % interval: 0.0 % to 0.0 %)"},
      {"two runs", Runs({40, 44}), false,
       "too few runs in different rounds to test for a trend across the rounds (3 are needed)"},
      {"no frame rate", Runs({0, 0, 0}), false,
       "too few runs in different rounds to test for a trend across the rounds (3 are needed)"},
  };
  for (const Case& c : cases) {
    const Drift drift = DriftOf(c.runs);
    EXPECT_EQ(drift.drifted, c.drifted) << c.name;
    EXPECT_EQ(drift.text, c.text) << c.name;
  }
  const Drift fall = DriftOf(cases[0].runs);
  EXPECT_NEAR(fall.change_percent, -0.2440476190476187 * 7 / 59.5375 * 100, 1e-9);
  EXPECT_LT(fall.low_percent, fall.change_percent);
  EXPECT_GT(fall.high_percent, fall.change_percent);
  EXPECT_LT(fall.high_percent, 0);
}

// On a steady machine the drift's sentence may appear no more often than the interval's 5 %, at
// every spread and count; a drift of 3 % across the rounds is found as often as the table prints.
TEST(DriftOf, KeepsItsFalseAlarmsAtFivePercent) {
  constexpr int kPlans = 8000;
  simulated::Normal normal(20270104);
  std::printf("spread  rounds  steady: drift said  3 %% fall: drift said\n");
  for (const double spread : {0.01, 0.02, 0.05}) {
    for (const int rounds : {3, 8, 20}) {
      int steady = 0, fallen = 0;
      for (int plan = 0; plan < kPlans; ++plan) {
        std::vector<RoundRun> flat, falling;
        for (int r = 1; r <= rounds; ++r) {
          flat.push_back({r, simulated::Run(normal, 60, spread)});
          falling.push_back({r, simulated::Run(normal, 60 * (1 - 0.03 * (r - 1) / (rounds - 1)), spread)});
        }
        steady += DriftOf(flat).drifted;
        fallen += DriftOf(falling).drifted;
      }
      const double rate = static_cast<double>(steady) / kPlans;
      std::printf("%4.0f %%  %6d  %17.1f %%  %19.1f %%\n", spread * 100, rounds, rate * 100, 100.0 * fallen / kPlans);
      // Its sampling error: 3 standard errors of a 5 % rate over kPlans.
      EXPECT_LE(rate, 0.05 + 3 * std::sqrt(0.05 * 0.95 / kPlans)) << spread << " spread, " << rounds << " rounds";
    }
  }
}

}  // namespace
}  // namespace vantrel::repeat
