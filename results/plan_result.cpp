#include "results/plan_result.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "results/plan_settings.h"
#include "results/student_t.h"
#include "text/decimal.h"
#include "text/int_text.h"

namespace vantrel::results {
namespace {

// The place on a scale of a configuration's value of the one field that differs; none for a field
// that stands on none, or a value off it ("Customize...").
std::optional<double> ScaleValue(const run::JournalField& field, const std::string& value) {
  const std::string_view name = field.name;
  if (name == "resolution") {
    const std::size_t x = value.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = text::ParseInt(value.substr(0, x)), height = text::ParseInt(value.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return static_cast<double>(*width) * *height;
  }
  if (name == "texture detail" || name == "level detail" || name == "bots") {
    const auto number = text::ParseInt(value);
    if (!number) return std::nullopt;
    return *number;
  }
  return std::nullopt;
}

void ChooseChart(PlanResult& result) {
  result.chart = PlanChartKind::kBars;
  if (result.differing.size() != 1 || result.rows.size() < 2) return;
  const run::JournalField& field = *result.differing.front();
  std::vector<double> values;
  for (const PlanRow& row : result.rows) {
    const auto value = ScaleValue(field, row.settings.*field.member);
    if (!value) return;
    values.push_back(*value);
  }
  result.chart = PlanChartKind::kAgainstSetting;
  result.axis_values = std::move(values);
  result.axis_name = field.name == "resolution" ? "resolution, in pixels" : std::string(field.name);
}

SeriesStats StatsOf(const std::vector<double>& averages) {
  std::vector<BenchmarkRun> runs(averages.size());
  std::vector<const BenchmarkRun*> pointers;
  for (std::size_t i = 0; i < averages.size(); ++i) {
    runs[i].average_fps = averages[i];
    pointers.push_back(&runs[i]);
  }
  return SeriesStatsOf(pointers);
}

std::string Fps(double fps) { return text::DecimalText(fps); }

}  // namespace

std::vector<std::string> PlanIdsOf(const ListedRuns& listed, std::span<const std::size_t> places) {
  std::vector<std::string> ids;
  for (const std::size_t place : places) {
    const run::JournalRecord* record = listed.SettingsOf(place);
    if (record == nullptr || record->plan.empty()) continue;
    if (std::find(ids.begin(), ids.end(), record->plan) == ids.end()) ids.push_back(record->plan);
  }
  return ids;
}

std::vector<std::optional<double>> AveragesByEntry(const ListedRuns& listed) {
  std::vector<std::optional<double>> averages(listed.journal ? listed.journal->entries.size() : 0);
  for (std::size_t r = 0; r < listed.runs.size() && r < listed.entry_of_run.size(); ++r) {
    const auto entry = listed.entry_of_run[r];
    if (entry && *entry < averages.size()) averages[*entry] = listed.runs[r].average_fps;
  }
  return averages;
}

PlanResult PlanResultOf(std::span<const JournalEntry> entries, std::span<const std::optional<double>> averages,
                        std::string_view plan_id, double margin_percent) {
  PlanResult result;
  result.plan_id = std::string(plan_id);
  result.margin_percent = ClampedMargin(margin_percent);
  std::map<int, PlanRow> rows;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const run::JournalRecord& record = *entries[e].settings;
    if (record.plan != plan_id) continue;
    const auto number = text::ParseInt(record.plan_configuration);
    if (!number || *number < 1) continue;
    auto [at, added] = rows.try_emplace(*number);
    if (added) {
      at->second.configuration = *number;
      at->second.settings = record;
    }
    if (!run::IsWarmUp(record) && e < averages.size() && averages[e]) at->second.averages.push_back(*averages[e]);
  }
  std::vector<const run::JournalRecord*> records;
  for (auto& [number, row] : rows) {
    result.rows.push_back(std::move(row));
  }
  for (const PlanRow& row : result.rows) records.push_back(&row.settings);
  result.differing = DifferingFields(records);
  for (PlanRow& row : result.rows) {
    row.name = ConfigurationName(row.settings, result.differing);
    row.stats = StatsOf(row.averages);
    if (row.stats.sd_fps && row.stats.runs >= 2) {
      const double n = static_cast<double>(row.stats.runs);
      const double reach = StudentTQuantile((1 + kConfidence) / 2, n - 1) * *row.stats.sd_fps / std::sqrt(n);
      row.mean_low = row.stats.mean_fps - reach;
      row.mean_high = row.stats.mean_fps + reach;
    }
    if (&row != &result.rows.front()) {
      row.against_first = CompareSeries(result.rows.front().stats, row.stats, result.margin_percent);
    }
  }
  ChooseChart(result);
  return result;
}

PlanTable PlanTableOf(const PlanResult& result) {
  PlanTable table;
  const auto column = [&table](std::string title, bool numeric) {
    table.header.push_back(std::move(title));
    table.numeric.push_back(numeric);
  };
  column("Configuration", true);
  // A report is shown to others: a game's path names the player's folders, its version does not.
  const auto shown = [](const run::JournalField* field) {
    return field->member == &run::JournalRecord::game_path ? std::string("game version") : std::string(field->name);
  };
  const auto value = [](const run::JournalRecord& record, const run::JournalField* field) {
    return field->member == &run::JournalRecord::game_path ? record.game_version : record.*field->member;
  };
  for (const run::JournalField* field : result.differing) column(shown(field), false);
  column("Runs", true);
  column("Mean FPS", true);
  column("95 % interval (FPS)", false);
  column("Against 1", false);
  column("Its 95 % interval", false);
  column("Verdict", false);
  for (const PlanRow& row : result.rows) {
    std::vector<std::string> cells{std::to_string(row.configuration)};
    for (const run::JournalField* field : result.differing) cells.push_back(value(row.settings, field));
    cells.push_back(std::to_string(row.stats.runs));
    cells.push_back(row.stats.runs > 0 ? Fps(row.stats.mean_fps) : "");
    cells.push_back(row.mean_low ? Fps(*row.mean_low) + " to " + Fps(*row.mean_high) : "");
    if (!row.against_first) {
      cells.insert(cells.end(), {"(the first)", "", ""});
    } else {
      const Effect& effect = row.against_first->effect;
      const bool measured = row.stats.runs > 0 && result.rows.front().stats.runs > 0;
      cells.push_back(measured ? ChangeText(effect.ratio) : "");
      cells.push_back(effect.missing == NoInterval::kNone ? IntervalText(effect.low, effect.high) : "");
      cells.push_back(measured ? row.against_first->verdict_label : "");
    }
    table.rows.push_back(std::move(cells));
  }
  return table;
}

std::string PlanTitle(const PlanResult& result) {
  std::string title = "Plan " + result.plan_id + ": " + std::to_string(result.rows.size()) +
                      (result.rows.size() == 1 ? " configuration" : " configurations");
  if (!result.rows.empty()) {
    const run::JournalRecord& first = result.rows.front().settings;
    const bool one_level = std::none_of(result.differing.begin(), result.differing.end(), [](const auto* field) {
      return field->member == &run::JournalRecord::map || field->member == &run::JournalRecord::mode;
    });
    if (one_level) title += " of " + first.map + ", " + first.mode;
  }
  return title + ", measured in turns";
}

}  // namespace vantrel::results
