// The drift test: its fit against a reference on a table of cases, its words, and the rate at
// which it says a steady machine changed, which must be the 5 % its interval claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// A plan tests every configuration: on a steady machine, the sentence may appear for any of them in
// no more than 5 % of the plans, which each configuration's test at 95 % alone exceeds from two
// configurations on.
TEST(PlanDrifts, KeepTheirFalseAlarmsAtFivePercentOverAllConfigurations) {
  constexpr int kPlans = 4000;
  constexpr int kRounds = 8;
  simulated::Normal normal(20270105);
  std::printf("configurations  any drift said, corrected  at 95 %% each\n");
  for (const int k : {1, 2, 3, 6, 24}) {
    int corrected = 0, uncorrected = 0;
    for (int plan = 0; plan < kPlans; ++plan) {
      std::vector<std::vector<RoundRun>> runs(k);
      for (int r = 1; r <= kRounds; ++r) {
        for (auto& of : runs) of.push_back({r, simulated::Run(normal, 60, 0.02)});
      }
      const std::vector<Drift> drifts = PlanDrifts(runs);
      corrected += std::any_of(drifts.begin(), drifts.end(), [](const Drift& d) { return d.drifted; });
      uncorrected += std::any_of(runs.begin(), runs.end(), [](const auto& of) { return DriftOf(of).drifted; });
    }
    const double rate = static_cast<double>(corrected) / kPlans;
    std::printf("%14d  %23.1f %%  %10.1f %%\n", k, rate * 100, 100.0 * uncorrected / kPlans);
    EXPECT_LE(rate, 0.05 + 3 * std::sqrt(0.05 * 0.95 / kPlans)) << k << " configurations";
    // Not bought by never saying anything: Bonferroni's bound is close for independent tests.
    EXPECT_GE(rate, 0.03) << k << " configurations";
    if (k >= 3) {
      EXPECT_GT(uncorrected, 2 * corrected) << k << " configurations";
    }
  }
  // A real drift is still found, and the words name the interval each was tested at.
  std::vector<std::vector<RoundRun>> fallen(3);
  for (int r = 1; r <= kRounds; ++r) {
    for (auto& of : fallen) of.push_back({r, 60 * (1 - 0.03 * (r - 1) / (kRounds - 1)) + 0.01 * (r % 2)});
  }
  for (const Drift& drift : PlanDrifts(fallen)) {
    EXPECT_TRUE(drift.drifted);
    EXPECT_EQ(drift.text, "the frame rate fell 3.1 % across the rounds: the machine's state changed during the plan");
  }
  const std::vector<Drift> steady = PlanDrifts({Runs({40, 41, 40.5, 40.2}), Runs({50, 51, 50.5, 50.2}), Runs({60})});
  EXPECT_EQ(steady[0].text,
            "no trend across the rounds could be told from the noise (98.3 % interval: -13.4 % to +13.6 %)");
  EXPECT_EQ(steady[2].text, "too few runs in different rounds to test for a trend across the rounds (3 are needed)");
}

}  // namespace
}  // namespace vantrel::repeat
