#include "repeat/plan_journal.h"

#include <algorithm>
#include <set>

#include "platform/error.h"
#include "text/int_text.h"

namespace vantrel::repeat {
namespace {

constexpr std::string_view kConfigurationMark = "/";

std::string SeriesIdOf(const std::string& plan_id, int configuration) {
  return plan_id + std::string(kConfigurationMark) + std::to_string(configuration + 1);
}

}  // namespace

std::string NewPlanId(std::string_view started, const results::Journal& journal) {
  std::set<std::string_view> taken;
  for (const results::JournalEntry& entry : journal.entries) {
    const std::string_view series = entry.settings->series;
    taken.insert(entry.settings->plan);
    taken.insert(series);
    // A configuration's series names its plan before the mark.
    taken.insert(series.substr(0, series.rfind(kConfigurationMark)));
  }
  for (std::size_t counter = 1;; ++counter) {
    std::string id = std::string(started) + "#" + std::to_string(counter);
    if (!taken.contains(id)) return id;
  }
}

run::SeriesTag PlanTag(const std::string& plan_id, const PlanStep& step) {
  return {SeriesIdOf(plan_id, step.configuration), step.launch, step.warm_up, plan_id, step.configuration + 1};
}

std::vector<std::optional<double>> AveragesOfEntries(std::span<const results::BenchmarkRun> runs,
                                                     const results::RunJoin& join, std::size_t entries) {
  std::vector<std::optional<double>> averages(entries);
  for (std::size_t r = 0; r < join.entry_of_run.size() && r < runs.size(); ++r) {
    const auto& entry = join.entry_of_run[r];
    if (entry && *entry < entries) averages[*entry] = runs[r].average_fps;
  }
  return averages;
}

std::vector<PlanLaunch> LaunchesOfPlan(const Plan& plan, std::string_view plan_id,
                                       std::span<const results::JournalEntry> entries,
                                       std::span<const std::optional<double>> averages) {
  std::vector<PlanLaunch> launches;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const run::JournalRecord& record = *entries[i].settings;
    if (record.plan != plan_id) continue;
    const auto number = text::ParseInt(record.plan_configuration);
    const int k = static_cast<int>(plan.configurations.size());
    if (!number || *number < 1 || *number > k) {
      throw platform::Error("The plan cannot be continued: line " + std::to_string(entries[i].line) +
                            " of the run journal names its configuration \"" + record.plan_configuration.substr(0, 20) +
                            "\", which the plan does not have.");
    }
    const int configuration = *number - 1;
    if (!IsLaunchOf(record, plan.configurations[configuration])) {
      throw platform::Error("The plan cannot be continued: line " + std::to_string(entries[i].line) +
                            " of the run journal ran its configuration " + std::to_string(*number) +
                            " with other settings than the plan holds.");
    }
    launches.push_back({configuration, text::ParseInt(record.series_run).value_or(0), run::IsWarmUp(record),
                        i < averages.size() ? averages[i] : std::nullopt});
  }
  return launches;
}

std::vector<ConfigurationDone> DoneOfPlan(const Plan& plan, std::span<const PlanLaunch> launches) {
  std::vector<ConfigurationDone> done(plan.configurations.size());
  for (const PlanLaunch& launch : launches) {
    if (launch.configuration < 0 || launch.configuration >= static_cast<int>(done.size())) continue;
    ConfigurationDone& of = done[launch.configuration];
    of.launches = std::max(of.launches, launch.launch);
    const bool counted = !launch.warm_up && launch.average_fps;
    if (counted && static_cast<int>(of.averages.size()) < plan.configurations[launch.configuration].runs) {
      of.averages.push_back(*launch.average_fps);
    }
  }
  return done;
}

}  // namespace vantrel::repeat
