#include "repeat/series_plan.h"

#include <algorithm>
#include <cmath>

#include "results/effect.h"
#include "results/series_comparison.h"
#include "results/verdict.h"

namespace vantrel::repeat {

SeriesPlan DefaultSeriesPlan() { return SeriesPlan{}; }

SeriesPlan ClampedPlan(SeriesPlan plan) {
  plan.runs = std::clamp(plan.runs, 1, kMostRuns);
  plan.pause_seconds = std::clamp(plan.pause_seconds, 0, kLongestPauseSeconds);
  return plan;
}

RunsToPlan PlanToTellApart(std::span<const double> averages, double margin_percent) {
  RunsToPlan plan;
  const results::LogSample sample = results::LogSampleOf(averages);
  if (averages.size() < static_cast<std::size_t>(kPilotRuns) || !sample.measured) {
    plan.pilot = true;
    plan.more_of_each = plan.to_run = sample.measured ? kPilotRuns - static_cast<int>(averages.size()) : kPilotRuns;
    return plan;
  }
  plan.more_of_each = std::max(kLeastPlannedRuns, results::RunsToTellApart(*sample.sd * std::sqrt(kSpreadAllowance),
                                                                           results::ClampedMargin(margin_percent)));
  plan.to_run = std::min(plan.more_of_each, kMostRuns);
  return plan;
}

int PlanSeconds(const SeriesPlan& plan, int run_seconds) {
  const long long launches = plan.runs + (plan.warm_up ? 1 : 0);
  const long long seconds =
      launches * (std::max(run_seconds, 0) + kLaunchAllowanceSeconds) + (launches - 1) * plan.pause_seconds;
  return static_cast<int>(std::min<long long>(seconds, 1LL << 30));
}

std::string AboutTime(int seconds) {
  const int minutes = std::max(1, (seconds + 30) / 60);
  const auto count = [](int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  if (minutes < 60) return "about " + count(minutes, "minute", "minutes");
  const int hours = minutes / 60, rest = minutes % 60;
  return "about " + count(hours, "hour", "hours") + (rest ? " " + count(rest, "minute", "minutes") : "");
}

}  // namespace vantrel::repeat

namespace vantrel::repeat {

std::string PlanWords(const RunsToPlan& runs, const SeriesPlan& plan, int run_seconds, double margin_percent) {
  const std::string time = AboutTime(PlanSeconds(plan, run_seconds)) +
                           (plan.warm_up ? " with the warm-up and the pauses" : " with the pauses");
  const std::string margin = results::MarginText(results::ClampedMargin(margin_percent));
  if (runs.pilot) {
    return "First a pilot: " + std::to_string(runs.to_run) + (runs.to_run == 1 ? " more run, " : " more runs, ") +
           time + ". Its spread tells how many runs a difference of " + margin + " needs.";
  }
  std::string words = "To tell apart a difference of " + margin + ": " + std::to_string(runs.more_of_each) +
                      " more runs of each, " + time;
  if (runs.to_run < runs.more_of_each)
    words += " for the first " + std::to_string(runs.to_run) + " (the most a series runs)";
  return words + ".";
}

}  // namespace vantrel::repeat
