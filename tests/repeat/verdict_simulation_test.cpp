// The whole procedure a player follows, simulated: a series run by the real runner (a warm-up, a
// pilot of three, the count planned from the pilot's spread, a crash now and then tried again),
// another series the same way, and the real verdict on the two. Frame rates come from a seeded
// generator, log-normal about their mean, so every run of the test sees the same figures. The table
// it prints is the one in the design notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "repeat/series_plan.h"
#include "repeat/series_runner.h"
#include "results/series.h"
#include "results/series_comparison.h"

namespace vantrel::repeat {
namespace {

constexpr double kMargin = 2.0;
constexpr double kCrashShare = 0.03;  // of launches, each tried again by the runner

class Simulated {
 public:
  Simulated(double spread_percent, unsigned seed) : sigma_(spread_percent / 100), random_(seed) {}

  // A series of `plan` on a configuration whose mean frame rate is `mean`, after `earlier` runs.
  std::vector<double> Run(const SeriesPlan& plan, double mean, std::vector<double> earlier) {
    SeriesRunner runner(plan, earlier);
    for (Step step = runner.Next(); step.kind != StepKind::kFinished; step = runner.Next()) {
      if (step.kind == StepKind::kPause) {
        runner.PauseEnded();
        continue;
      }
      if (uniform_(random_) < kCrashShare) {
        runner.RunEnded({RunResult::kNoChart, 0});
        continue;
      }
      // A warm-up runs slower: the game's files are not in memory yet. It must count in nothing.
      const double fps = mean * std::exp(sigma_ * normal_(random_)) * (step.warm_up ? 0.8 : 1.0);
      runner.RunEnded({RunResult::kChart, fps});
      if (!step.warm_up) earlier.push_back(fps);
    }
    return earlier;
  }

  // The pilot, then the runs its spread plans for the margin, in as many series as they take.
  std::vector<double> Planned(double mean) {
    std::vector<double> averages = Pilot(mean);
    const RunsToPlan plan = PlanToTellApart(averages, kMargin);
    // A series that fails twice in a row ends early; the player runs the rest again.
    const std::size_t planned = averages.size() + plan.more_of_each;
    while (averages.size() < planned) {
      averages = Run({static_cast<int>(std::min<std::size_t>(planned - averages.size(), kMostRuns)), true, 10}, mean,
                     averages);
    }
    return averages;
  }

  std::vector<double> Pilot(double mean) { return Run({kPilotRuns, true, 10}, mean, {}); }

 private:
  double sigma_;
  std::mt19937_64 random_;
  std::normal_distribution<double> normal_;
  std::uniform_real_distribution<double> uniform_;
};

results::SeriesComparison Compared(const std::vector<double>& a, const std::vector<double>& b) {
  const auto stats = [](const std::vector<double>& averages) {
    results::SeriesStats stats;
    stats.runs = averages.size();
    for (const double fps : averages) stats.mean_fps += fps / averages.size();
    stats.logs = results::LogSampleOf(averages);
    return stats;
  };
  return results::CompareSeries(stats(a), stats(b), kMargin);
}

bool Different(const results::SeriesComparison& c) {
  return c.verdict.kind == results::VerdictKind::kFaster || c.verdict.kind == results::VerdictKind::kSlower;
}

// The share of `pairs` comparisons of series made by `make` from configurations of means 60 and
// 60 * `ratio` whose verdict passes `counts`.
template <typename Make, typename Counts>
double Share(int pairs, double ratio, Make make, Counts counts) {
  int counted = 0;
  for (int i = 0; i < pairs; ++i) {
    const std::vector<double> a = make(60.0), b = make(60.0 * ratio);
    if (counts(Compared(a, b))) ++counted;
  }
  return static_cast<double>(counted) / pairs;
}

// A rate measured on `pairs` simulations is taken to keep `limit` unless it lies beyond it by more
// than its own sampling error allows (one-sided, 99 %): a rate exactly at the limit measures above
// it half the time.
bool AtMost(double rate, double limit, int pairs) {
  return rate <= limit + 2.33 * std::sqrt(limit * (1 - limit) / pairs);
}
bool AtLeast(double rate, double limit, int pairs) {
  return rate >= limit - 2.33 * std::sqrt(limit * (1 - limit) / pairs);
}

TEST(VerdictSimulation, KeepsTheErrorRatesItClaims) {
  constexpr int kPairs = 4000;         // of pilots alone
  constexpr int kPlannedPairs = 2000;  // of planned series, each up to hundreds of runs
  constexpr double kSpreads[] = {1, 2, 3, 5, 8};
  std::printf(
      "spread | 3 vs 3: faster/slower | planned runs (median) | planned, same: faster/slower | "
      "planned, same: no difference > 2 %% | planned, +4 %%: faster | planned, +2 %%: no difference > 2 %%\n");
  unsigned seed = 20270104;
  for (const double spread : kSpreads) {
    SCOPED_TRACE(spread);
    Simulated simulated(spread, seed++);
    const auto pilot = [&](double mean) { return simulated.Pilot(mean); };
    std::vector<int> counts;
    const auto planned = [&](double mean) {
      std::vector<double> averages = simulated.Planned(mean);
      counts.push_back(static_cast<int>(averages.size()));
      return averages;
    };
    const auto faster = [](const results::SeriesComparison& c) {
      return c.verdict.kind == results::VerdictKind::kFaster;
    };
    const auto no_larger = [](const results::SeriesComparison& c) {
      return c.verdict.kind == results::VerdictKind::kNoLargerDifference;
    };
    const double pilot_alarms = Share(kPairs, 1.0, pilot, Different);
    const double planned_alarms = Share(kPlannedPairs, 1.0, planned, Different);
    std::nth_element(counts.begin(), counts.begin() + counts.size() / 2, counts.end());
    const int median = counts[counts.size() / 2];
    const double same_told = Share(kPlannedPairs, 1.0, planned, no_larger);
    const double twice_told = Share(kPlannedPairs, 1 + 2 * kMargin / 100, planned, faster);
    const double margin_wrong = Share(kPlannedPairs, 1 + kMargin / 100, planned, no_larger);
    std::printf("%4.0f %% | %5.1f %% | %4d | %5.1f %% | %5.1f %% | %5.1f %% | %5.1f %%\n", spread, 100 * pilot_alarms,
                median, 100 * planned_alarms, 100 * same_told, 100 * twice_told, 100 * margin_wrong);
    EXPECT_TRUE(AtMost(pilot_alarms, 0.05, kPairs)) << pilot_alarms;
    EXPECT_TRUE(AtMost(planned_alarms, 0.05, kPlannedPairs)) << planned_alarms;
    EXPECT_TRUE(AtLeast(same_told, 0.80, kPlannedPairs)) << same_told;
    EXPECT_TRUE(AtLeast(twice_told, 0.80, kPlannedPairs)) << twice_told;
    // A true difference of the margin itself is no "no difference larger than the margin".
    EXPECT_TRUE(AtMost(margin_wrong, 0.05, kPlannedPairs)) << margin_wrong;
  }
}

}  // namespace
}  // namespace vantrel::repeat
