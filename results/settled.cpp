#include "results/settled.h"

#include <cmath>

namespace vantrel::results {

SettledVerdictOf SettledVerdict(std::span<const double> averages) {
  SettledVerdictOf verdict;
  verdict.runs = averages.size();
  if (averages.empty()) return verdict;
  double sum = 0;
  for (const double fps : averages) sum += fps;
  verdict.mean_fps = sum / averages.size();
  if (averages.size() >= 2) {
    double squares = 0;
    for (const double fps : averages) squares += (fps - verdict.mean_fps) * (fps - verdict.mean_fps);
    verdict.sd_fps = std::sqrt(squares / (averages.size() - 1));
    if (verdict.mean_fps > 0) verdict.sd_percent = *verdict.sd_fps / verdict.mean_fps * 100;
  }
  // A spread at the limit, but for the rounding of its arithmetic, is at the limit.
  constexpr double kRounding = 1e-9;
  verdict.settled =
      verdict.runs >= kSettledRuns && verdict.sd_percent && *verdict.sd_percent <= kSettledSpreadPercent + kRounding;
  return verdict;
}

}  // namespace vantrel::results
