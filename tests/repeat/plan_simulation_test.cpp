// Why a plan plays its configurations in turns: a plan of A against A itself, on a machine whose
// frame rate falls 3 % across the rounds, measured in the plan's order and in blocks (all of one,
// then all of the other). Compared by Welch's 95 % interval on the logarithms of the frame rates,
// the plan's order calls one A faster than the other no more often than the 5 % the interval
// claims; the same runs in blocks carry the drift as a difference and do so far more often.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "repeat/plan_runner.h"
#include "results/student_t.h"
#include "tests/repeat/plan_fixtures.h"
#include "tests/repeat/simulated.h"

namespace vantrel::repeat {
namespace {

// Whether Welch's 95 % interval for the difference of the mean log frame rates excludes zero.
bool CallsADifference(const std::vector<double>& a, const std::vector<double>& b) {
  const auto moments = [](const std::vector<double>& fps, double& mean, double& variance) {
    mean = 0;
    for (const double f : fps) mean += std::log(f);
    mean /= fps.size();
    variance = 0;
    for (const double f : fps) variance += (std::log(f) - mean) * (std::log(f) - mean);
    variance /= fps.size() - 1;
  };
  double mean_a, var_a, mean_b, var_b;
  moments(a, mean_a, var_a);
  moments(b, mean_b, var_b);
  const double wa = var_a / a.size(), wb = var_b / b.size();
  const double df = (wa + wb) * (wa + wb) / (wa * wa / (a.size() - 1) + wb * wb / (b.size() - 1));
  return std::abs(mean_b - mean_a) > results::StudentTQuantile(0.975, df) * std::sqrt(wa + wb);
}

// The frame rate at the t-th counted launch of `launches`: 3 % lower at the last than at the first.
double Drifted(int t, int launches) { return 60 * (1 - 0.03 * t / (launches - 1)); }

// A against A in the plan's order, driven through the runner: warm-ups first, then the rounds.
bool PlanCallsADifference(const Plan& plan, simulated::Normal& normal, double spread) {
  PlanRunner runner(plan);
  const int launches = plan.configurations[0].runs * 2;
  int t = 0;
  for (PlanStep step = runner.Next(); step.kind != StepKind::kFinished; step = runner.Next()) {
    if (step.kind == StepKind::kPause) {
      runner.PauseEnded();
      continue;
    }
    const double fps = step.warm_up ? 60 : Drifted(t++, launches);
    runner.RunEnded({RunResult::kChart, simulated::Run(normal, fps, spread)});
  }
  std::vector<double> a, b;
  for (const RoundRun& run : runner.Runs(0)) a.push_back(run.average_fps);
  for (const RoundRun& run : runner.Runs(1)) b.push_back(run.average_fps);
  return CallsADifference(a, b);
}

bool BlocksCallADifference(int runs, simulated::Normal& normal, double spread) {
  std::vector<double> a, b;
  for (int t = 0; t < 2 * runs; ++t) (t < runs ? a : b).push_back(simulated::Run(normal, Drifted(t, 2 * runs), spread));
  return CallsADifference(a, b);
}

TEST(PlanSimulation, TurnsKeepADriftOutOfTheComparisonWhereBlocksDoNot) {
  constexpr int kPlans = 4000;
  // 5 % and its sampling error: 3 standard errors of a 5 % rate over kPlans.
  const double claimed = 0.05 + 3 * std::sqrt(0.05 * 0.95 / kPlans);
  simulated::Normal normal(41);
  std::printf("runs of each  spread  in turns: A faster or slower than A  in blocks\n");
  for (const int runs : {5, 8, 12}) {
    Plan plan = test_plans::PlanOf(1, runs, true, 10);
    plan.configurations.push_back(plan.configurations[0]);
    for (const double spread : {0.01, 0.02, 0.03}) {
      int turns = 0, blocks = 0;
      for (int i = 0; i < kPlans; ++i) {
        turns += PlanCallsADifference(plan, normal, spread);
        blocks += BlocksCallADifference(runs, normal, spread);
      }
      const double in_turns = static_cast<double>(turns) / kPlans, in_blocks = static_cast<double>(blocks) / kPlans;
      std::printf("%12d  %4.0f %%  %34.1f %%  %7.1f %%\n", runs, spread * 100, in_turns * 100, in_blocks * 100);
      EXPECT_LE(in_turns, claimed) << runs << " runs, " << spread << " spread";
      EXPECT_GT(in_blocks, claimed) << runs << " runs, " << spread << " spread";
    }
  }
}

}  // namespace
}  // namespace vantrel::repeat
