#pragma once
// What a plan of configurations measured in turns gives back, from the journal: each configuration's
// counted runs (its launches journalled with the plan's id and its number, warm-ups left out, each
// with the average of the chart joined to it), their mean with its 95 % interval, and the ratio to
// the first configuration with its interval and verdict (results/series_comparison.h); and which
// chart shows it best: the mean against the setting when the plan swept one setting that stands on
// a scale (the resolution by its pixels, a detail level, the bots), bars otherwise.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/journal_reader.h"
#include "results/run_settings.h"
#include "results/series.h"
#include "results/series_comparison.h"
#include "results/verdict.h"

namespace vantrel::results {

struct PlanRow {
  int configuration = 0;         // its number in the plan, from 1
  run::JournalRecord settings;   // of its first launch
  std::string name;              // its values of the settings that differ
  std::vector<double> averages;  // its counted runs with a chart, in the journal's order
  SeriesStats stats;             // runs, mean, spread and logarithms of those
  // The mean's 95 % interval (Student's t at n - 1); none below two runs.
  std::optional<double> mean_low, mean_high;
  std::optional<SeriesComparison> against_first;  // the first configuration's row has none
};

enum class PlanChartKind { kAgainstSetting, kBars };

struct PlanResult {
  std::string plan_id;
  std::vector<const run::JournalField*> differing;
  std::vector<PlanRow> rows;  // by configuration number
  PlanChartKind chart = PlanChartKind::kBars;
  // For a chart against the setting: its name ("resolution, in pixels") and each row's place on it.
  std::string axis_name;
  std::vector<double> axis_values;
  double margin_percent = kDefaultMarginPercent;
};

// The plan ids the launches at `places` in `listed` were journalled with, each once, in order of
// first appearance; launches outside a plan give none.
std::vector<std::string> PlanIdsOf(const ListedRuns& listed, std::span<const std::size_t> places);

// By journal entry, the average FPS of the chart joined to it.
std::vector<std::optional<double>> AveragesByEntry(const ListedRuns& listed);

// The result of plan `plan_id`; no rows when the journal holds none of its launches.
PlanResult PlanResultOf(std::span<const JournalEntry> entries, std::span<const std::optional<double>> averages,
                        std::string_view plan_id, double margin_percent = kDefaultMarginPercent);

// The table of the result: the configuration's number, each setting that differs (the game's version
// where the games differ: never its path), runs, mean, its interval, the ratio to the first with its
// interval, and the verdict.
struct PlanTable {
  std::vector<std::string> header;
  std::vector<bool> numeric;
  std::vector<std::vector<std::string>> rows;
};
PlanTable PlanTableOf(const PlanResult& result);

// "Plan 2026-12-14T20:15:03+01:00#1: 6 configurations of DM-Deck, bot match, measured in turns".
std::string PlanTitle(const PlanResult& result);

}  // namespace vantrel::results
