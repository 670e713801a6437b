#include "repeat/series_plan.h"

#include <algorithm>

namespace vantrel::repeat {

int DefaultCap(int runs) { return std::min(3 * std::clamp(runs, 1, kMostRuns), kMostRuns); }

SeriesPlan DefaultSeriesPlan() {
  SeriesPlan plan;
  plan.cap = DefaultCap(plan.runs);
  return plan;
}

SeriesPlan ClampedPlan(SeriesPlan plan) {
  plan.runs = std::clamp(plan.runs, 1, kMostRuns);
  plan.cap = std::clamp(plan.cap, plan.runs, kMostRuns);
  plan.pause_seconds = std::clamp(plan.pause_seconds, 0, kLongestPauseSeconds);
  return plan;
}

}  // namespace vantrel::repeat
