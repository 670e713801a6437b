#include "results_app/report_words.h"

#include <string_view>

#include "results/columns.h"
#include "results/comparison.h"
#include "results/machine_fields.h"
#include "results/series_columns.h"
#include "results/series_comparison.h"
#include "results/setting_differences.h"
#include "results_app/series_charts.h"
#include "run/selections.h"
#include "text/ascii.h"
#include "text/decimal.h"
#include "text/timestamp.h"

namespace vantrel::results_app {
namespace {

constexpr std::string_view kCustomized = run::kCustomizeEntry;
// What a headline names of the differences; the caption and the tables name them all.
constexpr std::size_t kHeadlineApart = 3;

// A custom value by its name, as a player reads it; kUnknownMachine where the detail has none of it.
std::string ValueOf(const std::vector<results::CustomValue>& values, const std::string& name) {
  for (const results::CustomValue& each : values) {
    if (each.name == name) return results::CustomValueText(each.value);
  }
  return std::string(results::kUnknownMachine);
}

std::string LevelDetailText(const std::string& value) { return value == kCustomized ? "custom" : value; }

std::string UpperFirst(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string LowerFirst(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string MoreText(std::size_t shown, std::size_t all) {
  return all > shown ? " and " + std::to_string(all - shown) + " more" : "";
}

// The level and the mode when both sides share them, then what sets the sides apart: the front of
// a comparison's headline.
std::string ComparedText(const std::string& level_a, const std::string& level_b, const std::string& mode_a,
                         const std::string& mode_b, const std::vector<Apart>* apart) {
  std::string text;
  if (text::EqualsIgnoreCase(level_a, level_b)) text = level_a;
  if (mode_a == mode_b) text += (text.empty() ? "" : ", ") + mode_a;
  const std::string differs = apart == nullptr ? "settings not in the journal"
                              : apart->empty() ? "the same settings and machine"
                                               : ApartText(*apart, kHeadlineApart);
  return text.empty() ? differs : text + ", " + differs;
}

}  // namespace

std::vector<Apart> ApartOf(const run::JournalRecord& a, const run::JournalRecord& b) {
  std::vector<Apart> apart;
  for (const results::Difference& d : results::Differences(a, b)) {
    if (d.name == "map") {
      apart.push_back({"level", d.a, d.b});
    } else if (d.name == "level detail") {
      apart.push_back({d.name, LevelDetailText(a.level_detail), LevelDetailText(b.level_detail)});
    } else if (d.name == "custom detail") {
      // Where only one side is custom, the level detail says so; where both are, each value that
      // differs is named on its own.
      if (a.level_detail != kCustomized || b.level_detail != kCustomized) continue;
      const auto values_a = results::CustomValuesOf(a.custom_detail),
                 values_b = results::CustomValuesOf(b.custom_detail);
      for (const results::CustomValue& value : values_a) {
        const std::string own = ValueOf(values_a, value.name), other = ValueOf(values_b, value.name);
        if (other != own) apart.push_back({value.name, own, other});
      }
      for (const results::CustomValue& value : values_b) {
        const std::string other = ValueOf(values_a, value.name);
        if (other == results::kUnknownMachine) apart.push_back({value.name, other, ValueOf(values_b, value.name)});
      }
    } else {
      apart.push_back({d.name, d.a, d.b});
    }
  }
  return apart;
}

std::string ApartText(const std::vector<Apart>& apart, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < apart.size() && i < most; ++i) {
    text += (i == 0 ? "" : ", ") + apart[i].what + " " + apart[i].b + " against " + apart[i].a;
  }
  return text + MoreText(std::min(most, apart.size()), apart.size());
}

std::string SideValues(const std::vector<Apart>& apart, bool side_b, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < apart.size() && i < most; ++i) {
    text += (i == 0 ? "" : ", ") + apart[i].what + " " + (side_b ? apart[i].b : apart[i].a);
  }
  return text + MoreText(std::min(most, apart.size()), apart.size());
}

std::string MachineLine(const run::JournalRecord& record) {
  std::string text;
  const auto add = [&text](const std::string& value, const std::string& before = "", const std::string& after = "") {
    if (value.empty() || value == results::kUnknownMachine) return;
    text += (text.empty() ? "" : ", ") + before + value + after;
  };
  add(record.graphics_adapter);
  add(results::DriverText(record), "driver ");
  add(record.processor);
  add(record.memory_mib, "", " MiB");
  add(results::SystemText(record));
  add(record.game_version, "game ");
  return text.empty() ? std::string("a machine the journal does not name") : text;
}

std::string RunHeadline(const results::BenchmarkRun& run, const run::JournalRecord* record) {
  std::string text = run.level + ", " + results::ModeText(run.mode);
  if (record != nullptr) text += ", " + results::SettingsInShort(*record);
  return text + ": " + text::DecimalText(run.average_fps) + " FPS average, " + text::TimestampText(run.time) + ".";
}

std::string RunsHeadline(const results::BenchmarkRun& a, const results::BenchmarkRun& b,
                         const run::JournalRecord* record_a, const run::JournalRecord* record_b) {
  const bool known = record_a != nullptr && record_b != nullptr;
  const std::vector<Apart> apart = known ? ApartOf(*record_a, *record_b) : std::vector<Apart>{};
  const std::string mode_a(results::ModeText(a.mode)), mode_b(results::ModeText(b.mode));
  const results::Comparison comparison = results::CompareRuns(a, b);
  std::string result;
  if (comparison.average_percent) {
    const std::string change = results::ChangeText(1 + *comparison.average_percent / 100);
    result = change.ends_with("faster") || change.ends_with("slower") ? "B ran " + change + " than A"
                                                                      : "B against A: " + change;
  } else {
    result = "B - A: " + text::DecimalText(comparison.average_difference, 2, text::Sign::kAlways) + " FPS";
  }
  result += " (" + text::DecimalText(b.average_fps) + " against " + text::DecimalText(a.average_fps) +
            " FPS average); one run each: no interval or verdict can be given.";
  return UpperFirst(ComparedText(a.level, b.level, mode_a, mode_b, known ? &apart : nullptr)) + ": " + result;
}

std::string SeriesHeadline(const results::Series& series) {
  const run::JournalRecord& s = series.settings;
  return s.map + ", " + s.mode + ", " + results::SettingsInShort(s) + ": " + SeriesFigures(series.stats) + "; " +
         LowerFirst(results::AdviceSentence(series.stats));
}

namespace {

// B against A in one sentence: what sets them apart, by how much, the verdict.
std::string ComparisonHeadline(const run::JournalRecord& a, const run::JournalRecord& b,
                               const results::SeriesComparison& comparison) {
  const std::vector<Apart> apart = ApartOf(a, b);
  return UpperFirst(ComparedText(a.map, b.map, a.mode, b.mode, &apart)) + ": " + comparison.effect_words + "; " +
         LowerFirst(comparison.verdict_words) + ".";
}

}  // namespace

std::string SeriesComparisonHeadline(const results::Series& a, const results::Series& b, double margin_percent) {
  return ComparisonHeadline(a.settings, b.settings, results::CompareSeries(a.stats, b.stats, margin_percent));
}

std::string PlanHeadline(const results::PlanResult& result) {
  if (result.rows.size() != 2) return results::PlanTitle(result);
  const results::PlanRow &a = result.rows[0], &b = result.rows[1];
  if (!b.against_first || a.stats.runs == 0 || b.stats.runs == 0) return results::PlanTitle(result);
  return ComparisonHeadline(a.settings, b.settings, *b.against_first);
}

}  // namespace vantrel::results_app
