#include "results_app/report_contents.h"

#include <algorithm>
#include <optional>

#include "results/columns.h"
#include "results/series_columns.h"
#include "results_app/run_charts.h"
#include "results_app/series_charts.h"
#include "run/journal_record.h"
#include "text/timestamp.h"

namespace vantrel::results_app {
namespace {

constexpr std::string_view kGamePath = "game path";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (end > at) lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// "DM-Deck bot match 2008-01-15 203107": the level, the mode and the time, as a file name takes it;
// a mode nobody knows is left out rather than named "unknown".
std::string StemOf(const std::string& level, std::string_view mode, const text::Timestamp& time) {
  std::string when = text::TimestampText(time);
  std::erase(when, ':');
  const bool known = !mode.empty() && mode != results::ModeText(results::Mode::kUnknown);
  return level + " " + (known ? std::string(mode) + " " : std::string()) + when;
}

// A column per record (none: "unknown" all down), a row per journal field but the game's path,
// then the fields of later versions that any of them holds.
ReportTable SettingsTable(const std::string& caption, const std::vector<std::string>& names,
                          const std::vector<const run::JournalRecord*>& records) {
  ReportTable table{caption, {"Setting"}, {}, {}};
  for (const std::string& name : names) table.header.push_back(name);
  const auto add_row = [&](std::string_view field, auto&& value_of) {
    std::vector<std::string> row{std::string(field)};
    for (const run::JournalRecord* record : records) row.push_back(record ? value_of(*record) : "unknown");
    table.rows.push_back(std::move(row));
  };
  for (const run::JournalField& field : run::kJournalFields) {
    if (field.name == kGamePath) continue;
    add_row(field.name, [&](const run::JournalRecord& record) { return record.*field.member; });
  }
  std::vector<std::string> others;
  for (const run::JournalRecord* record : records) {
    if (record == nullptr) continue;
    for (const auto& [name, value] : record->other) {
      if (name != kGamePath && std::find(others.begin(), others.end(), name) == others.end()) others.push_back(name);
    }
  }
  for (const std::string& name : others) {
    add_row(name, [&](const run::JournalRecord& record) {
      for (const auto& [field, value] : record.other) {
        if (field == name) return value;
      }
      return std::string();
    });
  }
  return table;
}

}  // namespace

Report RunsReport(const results::ListedRuns& listed, std::span<const std::size_t> places) {
  std::vector<std::size_t> ordered(places.begin(), places.end());
  // The older run is A, so that B - A tells how the later run did.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](std::size_t a, std::size_t b) { return listed.runs[a].time < listed.runs[b].time; });
  const bool compared = ordered.size() == 2;
  Report report;
  const results::BenchmarkRun& first = listed.runs[ordered.front()];
  const results::BenchmarkRun& last = listed.runs[ordered.back()];
  const BarChart chart = compared ? ComparisonChart(first, last) : RunChart(first);
  report.title = compared
                     ? "Two runs compared: " + first.level + (first.level == last.level ? "" : " and " + last.level)
                     : RunTitle(first);
  // The chart's words but the last title line, which only says what the bars show.
  report.sentences.assign(chart.title_lines.begin(), chart.title_lines.end() - 1);
  if (!chart.footnote.empty()) report.sentences.push_back(chart.footnote);
  report.bars = chart;

  report.figures.caption = compared ? "The runs" : "The run";
  std::vector<std::string> names;
  if (compared) {
    report.figures.header.push_back("Run");
    report.figures.numeric.push_back(false);
    names = {"A", "B"};
  } else {
    names = {"This run"};
  }
  for (const auto& info : results::kColumns) {
    report.figures.header.emplace_back(info.title);
    report.figures.numeric.push_back(info.numeric);
  }
  for (const auto& info : results::kSettingColumns) {
    report.figures.header.emplace_back(info.title);
    report.figures.numeric.push_back(info.numeric);
  }
  // Whole, the launch time included.
  std::vector<std::optional<run::JournalRecord>> whole;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const std::size_t at = ordered[i];
    std::vector<std::string> row;
    if (compared) row.push_back(names[i]);
    for (const auto& info : results::kColumns) row.push_back(results::ListedCellText(listed, at, info.column));
    for (const auto& info : results::kSettingColumns)
      row.push_back(results::ListedSettingText(listed, at, info.column));
    report.figures.rows.push_back(std::move(row));
    const auto entry = listed.EntryAt(at);
    whole.push_back(entry ? std::optional(listed.journal->entries[*entry].Record()) : std::nullopt);
  }
  std::vector<const run::JournalRecord*> records;
  for (const auto& record : whole) records.push_back(record ? &*record : nullptr);
  report.details.push_back(SettingsTable("Every setting and what it ran on", names, records));
  std::string level = first.level;
  if (compared && last.level != first.level) level += " vs " + last.level;
  // Not the newer run's own name: a comparison is another report of it.
  report.file_stem = StemOf(level, results::ModeText(last.mode), last.time) + (compared ? " compared" : "");
  return report;
}

Report SeriesReport(std::span<const results::Series* const> series, const results::ListedRuns& listed,
                    double margin_percent) {
  const bool compared = series.size() == 2;
  const results::Series& a = *series.front();
  Report report;
  const std::span<const results::BenchmarkRun> runs = listed.runs;
  report.spread = compared ? SeriesComparisonChart(a, *series.back(), runs, margin_percent) : SeriesChart(a, runs);
  report.title = compared
                     ? "Two series compared: " + a.settings.map +
                           (series.back()->settings.map == a.settings.map ? "" : " and " + series.back()->settings.map)
                     : "Series: " + results::SeriesTitle(a);
  report.sentences = Lines(compared ? results::SeriesComparisonText(a, *series.back(), margin_percent)
                                    : results::SeriesSummary(a, runs));

  const std::vector<std::string> names =
      compared ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{"This series"};
  report.figures.caption = "The series' statistics";
  if (compared) {
    report.figures.header.push_back("Series");
    report.figures.numeric.push_back(false);
  }
  for (const auto& info : results::kSeriesColumns) {
    report.figures.header.emplace_back(info.title);
    report.figures.numeric.push_back(info.numeric);
  }
  // Each run by its number in the series, then the run list's own columns for it.
  constexpr results::Column kEachRun[] = {results::Column::kTime, results::Column::kAverage, results::Column::kFrames,
                                          results::Column::kAbove30};
  ReportTable each_run{"Every run", {}, {}, {}};
  if (compared) {
    each_run.header.push_back("Series");
    each_run.numeric.push_back(false);
  }
  each_run.header.push_back("Run");
  each_run.numeric.push_back(true);
  for (const results::Column column : kEachRun) {
    const auto info = std::find_if(results::kColumns.begin(), results::kColumns.end(),
                                   [column](const auto& each) { return each.column == column; });
    each_run.header.emplace_back(info->title);
    each_run.numeric.push_back(info->numeric);
  }
  std::vector<const run::JournalRecord*> records;
  text::Timestamp newest;
  for (std::size_t i = 0; i < series.size(); ++i) {
    const results::Series& one = *series[i];
    std::vector<std::string> row;
    if (compared) row.push_back(names[i]);
    for (const auto& info : results::kSeriesColumns) row.push_back(results::SeriesCellText(one, info.column));
    report.figures.rows.push_back(std::move(row));
    records.push_back(&one.settings);
    for (std::size_t r = 0; r < one.runs.size(); ++r) {
      if (one.runs[r] >= runs.size()) continue;
      const results::BenchmarkRun& run = runs[one.runs[r]];
      newest = std::max(newest, run.time);
      std::vector<std::string> cells;
      if (compared) cells.push_back(names[i]);
      cells.push_back(std::to_string(r + 1));
      for (const results::Column column : kEachRun) cells.push_back(results::CellText(run, column));
      each_run.rows.push_back(std::move(cells));
    }
  }
  report.details.push_back(SettingsTable("Every setting and what it ran on (the series' first run)", names, records));
  report.details.push_back(std::move(each_run));
  report.file_stem = StemOf(a.settings.map, a.settings.mode, newest) + (compared ? " series compared" : " series");
  return report;
}

}  // namespace vantrel::results_app
