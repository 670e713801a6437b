#pragma once
// Configurations for the plan's tests, made as the results program makes them: from the journal
// record a launch of the selections writes.
#include "repeat/plan.h"
#include "run/run_command.h"
#include "run/run_journal.h"

namespace vantrel::repeat::test_plans {

inline run::BenchmarkSelections Selections(const char* level, const char* resolution, int texture_detail) {
  run::BenchmarkSelections selections;
  selections.level = level;
  selections.resolution = resolution;
  selections.texture_detail = texture_detail;
  return selections;
}

inline run::JournalRecord RecordOf(const run::BenchmarkSelections& selections) {
  return run::JournalRecordFor(selections, run::LaunchFor(selections, "UT3.exe"), {2026, 12, 14, 20, 15, 3, 60},
                               "1.2.0.4");
}

inline PlanConfiguration ConfigurationFor(const run::BenchmarkSelections& selections, int runs) {
  return ConfigurationOf(RecordOf(selections), runs);
}

// Configurations that differ in the resolution only: 1024x768, 1280x720, 1600x900, ...
inline Plan PlanOf(int configurations, int runs, bool warm_up = false, int pause_seconds = 0) {
  static const char* const kResolutions[] = {"1024x768", "1280x720", "1600x900", "1920x1080", "2560x1440", "800x600"};
  Plan plan;
  plan.warm_up = warm_up;
  plan.pause_seconds = pause_seconds;
  for (int c = 0; c < configurations; ++c)
    plan.configurations.push_back(ConfigurationFor(Selections("DM-Deck_bot", kResolutions[c % 6], c / 6), runs));
  return plan;
}

}  // namespace vantrel::repeat::test_plans
