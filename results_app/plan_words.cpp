#include "results_app/plan_words.h"

#include <algorithm>

#include "repeat/plan_making.h"
#include "repeat/plan_runner.h"
#include "repeat/series_plan.h"
#include "results/plan_settings.h"
#include "results/series_comparison.h"
#include "results_app/series_time.h"

namespace vantrel::results_app {
namespace {

std::string Count(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string ConfigurationsText(const repeat::Plan& plan) {
  const std::vector<const run::JournalField*> fields = repeat::DifferingFields(plan);
  std::string text;
  for (std::size_t i = 0; i < plan.configurations.size(); ++i) {
    const repeat::PlanConfiguration& configuration = plan.configurations[i];
    if (!text.empty()) text += "\n";
    text += std::to_string(i + 1) + ". " + results::ConfigurationName(configuration.record, fields) + ": " +
            Count(configuration.runs, "run", "runs") + "\n   " + configuration.record.command_line +
            "\n   The game: " + repeat::GameText(configuration);
  }
  return text;
}

std::string PlanTimeText(const repeat::Plan& plan) {
  long long runs = 0;
  for (const repeat::PlanConfiguration& configuration : plan.configurations) runs += configuration.runs;
  const long long configurations = static_cast<long long>(plan.configurations.size());
  std::string text = Count(runs, "run", "runs") + " of " + Count(configurations, "configuration", "configurations");
  if (plan.warm_up) text += ", " + Count(configurations, "warm-up", "warm-ups") + " first";
  text += ": about " + DurationText(repeat::ExpectedSeconds(plan, repeat::kLaunchAllowanceSeconds));
  return text + "\n(each launch counted with " + std::to_string(repeat::kLaunchAllowanceSeconds) +
         " s for loading the game; a run tried again comes on top)";
}

PlannedCount PlanCount(std::span<const std::vector<double>> seen, double margin_percent) {
  const std::string margin = results::MarginText(results::ClampedMargin(margin_percent));
  int most = 0;
  bool pilot = true;
  for (const std::vector<double>& averages : seen) {
    const repeat::RunsToPlan runs = repeat::PlanToTellApart(averages, margin_percent);
    if (runs.pilot) continue;
    pilot = false;
    most = std::max(most, runs.to_run);
  }
  if (pilot) {
    return {repeat::kPilotRuns, "First a pilot: " + std::to_string(repeat::kPilotRuns) +
                                    " runs of each. Too few runs so far tell how many a difference of " + margin +
                                    " needs."};
  }
  return {most, "To tell apart a difference of " + margin + ": " + Count(most, "run", "runs") +
                    " of each configuration, from the spread seen so far."};
}

}  // namespace vantrel::results_app
