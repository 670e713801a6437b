#include "results/series_columns.h"

#include "results/columns.h"
#include "text/csv.h"
#include "text/decimal.h"
#include "results/csv_export.h"
#include "results/machine_fields.h"
#include "results/setting_differences.h"

namespace vantrel::results {
namespace {

constexpr std::string_view kCustomDetailTitle = "Custom detail";

}  // namespace

std::string SettingsSummary(const run::JournalRecord& record) { return SettingsInShort(record); }

std::string SeriesCellText(const Series& series, SeriesColumn column) {
  const SeriesStats& s = series.stats;
  switch (column) {
    case SeriesColumn::kLevel: return series.settings.map;
    case SeriesColumn::kMode: return series.settings.mode;
    case SeriesColumn::kSettings: return SettingsSummary(series.settings);
    case SeriesColumn::kRuns: return std::to_string(s.runs);
    case SeriesColumn::kMean: return text::DecimalText(s.mean_fps);
    case SeriesColumn::kSdFps: return s.sd_fps ? text::DecimalText(*s.sd_fps) : "";
    case SeriesColumn::kSdPercent: return s.sd_percent ? text::DecimalText(*s.sd_percent, kSpreadDecimals) : "";
    case SeriesColumn::kMin: return text::DecimalText(s.min_fps);
    case SeriesColumn::kMax: return text::DecimalText(s.max_fps);
    case SeriesColumn::kAbove30: return s.mean_percent_above_30 ? text::DecimalText(*s.mean_percent_above_30) : "";
    case SeriesColumn::kSlowTail: return s.slow_tail ? BucketLabel({s.slow_tail->low, s.slow_tail->high}) : "";
    case SeriesColumn::kVerdict: return s.advice;
    case SeriesColumn::kGraphics: return MachineText(series.settings.graphics_adapter);
    case SeriesColumn::kDriver: return MachineText(DriverText(series.settings));
    case SeriesColumn::kProcessor: return MachineText(series.settings.processor);
    case SeriesColumn::kSystem: return SystemText(series.settings);
    case SeriesColumn::kDirect3D: return Direct3DText(series.settings);
  }
  return "";
}

std::string ExportSeriesCsv(std::span<const Series> series) {
  std::vector<std::string> fields;
  for (const auto& info : kSeriesColumns) fields.emplace_back(info.title);
  fields.emplace_back(kCustomDetailTitle);
  std::string csv = text::CsvLine(fields);
  for (const Series& one : series) {
    fields.clear();
    for (const auto& info : kSeriesColumns) {
      fields.push_back(ExportedCell(SeriesCellText(one, info.column), info.numeric));
    }
    fields.push_back(ExportedCell(one.settings.custom_detail, false));
    csv += text::CsvLine(fields);
  }
  return csv;
}

}  // namespace vantrel::results

namespace vantrel::results {

std::string SeriesTitle(const Series& series) { return TitleInShort(series.settings); }

// `runs` must be the list the series was formed from, in the same order, since series.runs holds
// indices into it.
std::string SeriesSummary(const Series& series, std::span<const BenchmarkRun> runs) {
  const SeriesStats& s = series.stats;
  std::string text = SeriesTitle(series) + "\n" + std::to_string(s.runs) + (s.runs == 1 ? " run" : " runs") +
                     ": mean " + text::DecimalText(s.mean_fps) + " FPS";
  // Absent for a single run. The percentage is nested because it is derived from the deviation,
  // and it is missing as well when the mean is 0.
  if (s.sd_fps) {
    text += ", standard deviation " + text::DecimalText(*s.sd_fps) + " FPS";
    if (s.sd_percent) text += " (" + text::DecimalText(*s.sd_percent) + " % of the mean)";
  }
  text += ", min " + text::DecimalText(s.min_fps) + ", max " + text::DecimalText(s.max_fps);
  if (s.slow_tail)
    text += "; the slowest 1 % of the time ran at " + BucketLabel({s.slow_tail->low, s.slow_tail->high}) + " FPS";
  text += "\nEach run's average (FPS):";
  for (const std::size_t at : series.runs) {
    // An index past the end is skipped, so a shorter list shows fewer averages than the number of
    // runs stated above.
    if (at < runs.size()) text.append(1, ' ').append(text::DecimalText(runs[at].average_fps));
  }
  return text + "\n" + AdviceSentence(s);
}

std::string AdviceSentence(const SeriesStats& stats) {
  // The advice begins in lower case, to follow a colon in the list; here it stands alone.
  std::string advice = stats.advice;
  // Changes ASCII a to z alone: "settled: ..." becomes "Settled: ...". The test for empty comes
  // first because advice[0] is read next.
  if (!advice.empty() && advice[0] >= 'a' && advice[0] <= 'z') advice[0] = static_cast<char>(advice[0] - 'a' + 'A');
  return advice + ".";
}

// In FPS only: the percentage is the interval's, of the ratio, in the words below the line.
std::string SeriesDifferenceText(const SeriesComparison& comparison) {
  return "B - A: " + (comparison.difference_fps >= 0 ? std::string("+") : std::string()) +
         text::DecimalText(comparison.difference_fps) + " FPS";
}

std::string SeriesDifferenceText(const Series& a, const Series& b, const SeriesComparison& comparison) {
  std::string difference = SeriesDifferenceText(comparison);
  const std::vector<Difference> differences = Differences(a.settings, b.settings);
  // One field apart: the difference is that field's, and the line says which.
  if (differences.size() == 1) {
    const Difference& d = differences.front();
    // rfind with position 0 tests whether the text starts with "the ", and the article is then cut
    // off: "the driver" becomes "driver".
    const std::string what = d.what.rfind("the ", 0) == 0 ? d.what.substr(4) : d.what;
    // Goes in between "B - A" and the colon, so the other overload's text must keep beginning that
    // way. For a driver "2.0" in B and "1.0" in A the line starts "B - A, driver 2.0 against 1.0:
    // ".
    difference.insert(std::string_view("B - A").size(), ", " + what + " " + d.b + " against " + d.a);
  }
  return difference;
}

// Names the machine fields in which the two differ, with the values of `series`; swapping the
// arguments gives the other side. Empty when they differ in settings alone or not at all.
std::string MachineApart(const Series& series, const Series& other) {
  std::string text;
  for (const Difference& d : Differences(series.settings, other.settings)) {
    if (!d.machine) continue;
    if (!text.empty()) text += ", ";
    text += (d.what.rfind("the ", 0) == 0 ? d.what.substr(4) : d.what) + " " + d.a;
  }
  return text;
}

std::string SeriesComparisonText(const Series& a, const Series& b, double margin_percent) {
  const SeriesComparison comparison = CompareSeries(a.stats, b.stats, margin_percent);
  const std::vector<Difference> differences = Differences(a.settings, b.settings);
  std::string text = "A: " + TitleApart(a.settings, b.settings) + ", " + std::to_string(a.stats.runs) + " runs, mean " +
                     text::DecimalText(a.stats.mean_fps) + " FPS\nB: " + TitleApart(b.settings, a.settings) + ", " +
                     std::to_string(b.stats.runs) + " runs, mean " + text::DecimalText(b.stats.mean_fps) + " FPS\n" +
                     SeriesDifferenceText(a, b, comparison) + "\n" + comparison.effect_words + ".\n" +
                     comparison.verdict_words + ".";
  // Appended in two steps: GCC 12 sees an overlap that is not there in "\n" + a temporary.
  if (differences.size() > 1) text.append("\n").append(DifferencesSentence(differences));
  if (!differences.empty()) text.append("\nWhat differs: ").append(WhatDiffers(differences)).append(".");
  return text;
}

}  // namespace vantrel::results
