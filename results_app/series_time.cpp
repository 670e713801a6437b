#include "results_app/series_time.h"

#include <algorithm>

namespace vantrel::results_app {
namespace {

long long SecondsOf(int counted_runs, const repeat::SeriesPlan& plan, int run_seconds) {
  const long long launches = counted_runs + (plan.warm_up ? 1 : 0);
  return launches * run_seconds + std::max(launches - 1, 0LL) * plan.pause_seconds;
}

}  // namespace

SeriesTime PlannedTime(const repeat::SeriesPlan& plan, int run_seconds) {
  const int most_runs = plan.runs;  // the count is fixed before the first run
  return {SecondsOf(plan.runs, plan, run_seconds), SecondsOf(most_runs, plan, run_seconds), most_runs};
}

std::string DurationText(long long seconds) {
  if (seconds < 60) return std::to_string(seconds) + " s";
  if (seconds < 3600) {
    const long long rest = seconds % 60;
    return std::to_string(seconds / 60) + " min" + (rest != 0 ? " " + std::to_string(rest) + " s" : "");
  }
  const long long minutes = (seconds + 30) / 60;  // to the nearest minute
  const long long rest = minutes % 60;
  return std::to_string(minutes / 60) + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) + " min";
}

std::string PlannedTimeText(const repeat::SeriesPlan& plan, int run_seconds) {
  const SeriesTime time = PlannedTime(plan, run_seconds);
  std::string text = "Time in all: about " + DurationText(time.least_seconds);
  if (time.most_seconds > time.least_seconds) {
    text += ", up to " + DurationText(time.most_seconds) + " for " + std::to_string(time.most_runs) + " runs";
  }
  return text + "\n(the game's loading and any run tried again come on top)";
}

}  // namespace vantrel::results_app
