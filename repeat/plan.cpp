#include "repeat/plan.h"

#include "run/record_selections.h"
#include "run/run_command.h"
#include "run/run_journal.h"

namespace vantrel::repeat {

PlanConfiguration ConfigurationOf(const run::JournalRecord& record, int runs) {
  run::SelectionsToRepeat(record);
  PlanConfiguration configuration;
  for (const auto member : run::kSettingFields) configuration.record.*member = record.*member;
  configuration.record.game_path = record.game_path;
  configuration.runs = runs;
  return configuration;
}

PlanConfiguration ConfigurationFor(const run::BenchmarkSelections& selections, int runs, std::string game_path) {
  run::JournalRecord record = run::JournalRecordFor(selections, run::LaunchFor(selections), {}, "");
  record.game_path = std::move(game_path);
  return ConfigurationOf(record, runs);
}

run::BenchmarkSelections SelectionsOf(const PlanConfiguration& configuration) {
  return run::SelectionsToRepeat(configuration.record);
}

bool IsLaunchOf(const run::JournalRecord& record, const PlanConfiguration& configuration) {
  for (const auto member : run::kSettingFields) {
    if (record.*member != configuration.record.*member) return false;
  }
  return true;
}

}  // namespace vantrel::repeat
