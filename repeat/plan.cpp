#include "repeat/plan.h"

#include "run/record_selections.h"

namespace vantrel::repeat {

PlanConfiguration ConfigurationOf(const run::JournalRecord& record, int runs) {
  run::SelectionsToRepeat(record);
  PlanConfiguration configuration;
  for (const auto member : run::kSettingFields) configuration.record.*member = record.*member;
  configuration.record.game_path = record.game_path;
  configuration.runs = runs;
  return configuration;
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
