#pragma once
// A plan: configurations of the benchmark measured in turns. Each configuration is a full set of
// settings as the journal holds a launch's (the fields a launch of them writes, and the game that
// ran them), with its count of runs; the plan adds its warm-up rule and the pause between launches.
#include <string>
#include <vector>

#include "repeat/series_plan.h"
#include "run/journal_record.h"
#include "run/selections.h"

namespace vantrel::repeat {

inline constexpr int kMostConfigurations = 24;

struct PlanConfiguration {
  // The setting fields (run::kSettingFields) as a launch of them writes them, and the game's path
  // when one is known; every other field is empty.
  run::JournalRecord record;
  int runs = 8;  // counted runs, 1..kMostRuns
  friend bool operator==(const PlanConfiguration&, const PlanConfiguration&) = default;
};

struct Plan {
  std::vector<PlanConfiguration> configurations;  // 1..kMostConfigurations
  // One launch of each configuration, in the plan's order, before the first counted round; none
  // of them is counted.
  bool warm_up = true;
  int pause_seconds = 10;  // between launches, 0..kLongestPauseSeconds
  friend bool operator==(const Plan&, const Plan&) = default;
};

// The configuration that starts the same game as `record`, a launch of the journal: its setting
// fields and its game path, kept only when they are what their selections write (as a series'
// "Run again..." checks them). Throws platform::Error naming what differs otherwise.
PlanConfiguration ConfigurationOf(const run::JournalRecord& record, int runs);

// The configuration of launches of `selections` (a sweep's dialog changes one setting of a run's),
// with the game at `game_path` when given.
PlanConfiguration ConfigurationFor(const run::BenchmarkSelections& selections, int runs, std::string game_path = {});

// The selections a configuration's launches are made of.
run::BenchmarkSelections SelectionsOf(const PlanConfiguration& configuration);

// Whether `record`, a launch of the journal, was made with the configuration's settings.
bool IsLaunchOf(const run::JournalRecord& record, const PlanConfiguration& configuration);

}  // namespace vantrel::repeat
