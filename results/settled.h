#pragma once
// Whether repeated runs of one benchmark have settled: at least kSettledRuns runs whose sample
// standard deviation is at most kSettledSpreadPercent of their mean. The series list and a series
// that runs itself ask this one rule.
#include <cstddef>
#include <optional>
#include <span>

namespace vantrel::results {

inline constexpr std::size_t kSettledRuns = 3;
inline constexpr double kSettledSpreadPercent = 3.5;
// A spread in % of the mean is written with these decimals wherever it is shown (the series list,
// its advice, a series' progress and its ending), so that the figure and the sentence beside it agree.
inline constexpr int kSpreadDecimals = 2;

struct SettledVerdictOf {
  std::size_t runs = 0;
  double mean_fps = 0;
  std::optional<double> sd_fps;      // sample standard deviation; from 2 runs
  std::optional<double> sd_percent;  // of the mean; none when the mean is 0
  bool settled = false;
};

// The verdict on runs of these average frame rates.
SettledVerdictOf SettledVerdict(std::span<const double> averages);

}  // namespace vantrel::results
