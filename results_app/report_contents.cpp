#include "results_app/report_contents.h"

#include <algorithm>
#include <optional>

#include "results/columns.h"
#include "results/series_columns.h"
#include "results/machine_fields.h"
#include "results/run_settings.h"
#include "results/setting_differences.h"
#include "results_app/report_words.h"
#include "results_app/run_charts.h"
#include "results_app/series_charts.h"
#include "run/journal_record.h"
#include "text/decimal.h"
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

// The picture's lines under its headline: what differs (or the settings) and what it ran on, from
// the records of one side or both; where a side has none, the caption says so.
std::vector<std::string> CaptionOf(const std::string& headline, const run::JournalRecord* a,
                                   const run::JournalRecord* b, bool compared) {
  std::vector<std::string> caption{headline};
  if (a == nullptr || (compared && b == nullptr)) {
    caption.emplace_back("Settings and machine: not in the run journal");
    return caption;
  }
  const std::vector<Apart> apart = compared ? ApartOf(*a, *b) : std::vector<Apart>{};
  caption.push_back(apart.empty() ? "Settings: " + results::SettingsInShort(*a)
                                  : "What differs, B against A: " + ApartText(apart, apart.size()));
  if (b != nullptr && results::MachineKey(*a) != results::MachineKey(*b)) {
    caption.push_back("A ran on " + MachineLine(*a));
    caption.push_back("B ran on " + MachineLine(*b));
  } else {
    caption.push_back("Ran on " + MachineLine(*a));
  }
  return caption;
}

// A side of a comparison in short: its own figures, then what sets it apart from the other (or its
// settings, where nothing does).
std::string SideText(const std::string& name, const std::string& figures, const run::JournalRecord* record,
                     const std::vector<Apart>& apart, bool side_b) {
  std::string text = name + ": " + figures;
  if (!apart.empty()) return text + "; " + SideValues(apart, side_b, apart.size());
  return record != nullptr ? text + "; " + results::SettingsInShort(*record) : text;
}

// "A: 2 runs, mean 41.00 FPS, SD 1.41 FPS (3.45 %)": a label that fits under half the chart.
std::string ShortFigures(const std::string& name, const results::SeriesStats& stats) {
  std::string text = name + ": " + std::to_string(stats.runs) + (stats.runs == 1 ? " run" : " runs") + ", mean " +
                     text::DecimalText(stats.mean_fps) + " FPS";
  if (stats.sd_fps) text += ", SD " + text::DecimalText(*stats.sd_fps) + " FPS";
  if (stats.sd_fps && stats.sd_percent) text += " (" + text::DecimalText(*stats.sd_percent) + " %)";
  return text;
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
  // As the window shows them: runs that differ say so before any figure.
  const BarChart chart =
      compared ? ComparisonChart(first, last, results::RunDifferences(listed, ordered.front(), ordered.back()))
               : RunChart(first);
  report.title = compared
                     ? "Two runs compared: " + first.level + (first.level == last.level ? "" : " and " + last.level)
                     : RunTitle(first);
  // The chart's words but the last title line, which only says what the bars show; a comparison's
  // first two name its sides.
  const auto sides_end = chart.title_lines.begin() + (compared ? 2 : 0);
  report.sides_in_full.assign(chart.title_lines.begin(), sides_end);
  report.sentences.assign(sides_end, chart.title_lines.end() - 1);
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
  if (compared) {
    report.headline = RunsHeadline(first, last, records[0], records[1]);
    const std::vector<Apart> apart =
        records[0] && records[1] ? ApartOf(*records[0], *records[1]) : std::vector<Apart>{};
    report.sides = {SideText("A", RunTitle(first), records[0], apart, false),
                    SideText("B", RunTitle(last), records[1], apart, true)};
    report.caption = CaptionOf(report.headline, records[0], records[1], true);
  } else {
    report.headline = RunHeadline(first, records[0]);
    report.caption = CaptionOf(report.headline, records[0], nullptr, false);
  }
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
  if (compared) {
    // The text's first two lines name the sides.
    report.sides_in_full.assign(report.sentences.begin(), report.sentences.begin() + 2);
    report.sentences.erase(report.sentences.begin(), report.sentences.begin() + 2);
    const results::Series& b = *series.back();
    const std::vector<Apart> apart = ApartOf(a.settings, b.settings);
    report.headline = SeriesComparisonHeadline(a, b, margin_percent);
    const auto figures = [](const results::Series& one) {
      return one.settings.map + ", " + one.settings.mode + ": " + SeriesFigures(one.stats);
    };
    report.sides = {SideText("A", figures(a), &a.settings, apart, false),
                    SideText("B", figures(b), &b.settings, apart, true)};
    // The chart's legend names what sets each side apart, the labels only the figures: at the
    // page's size the whole of either would be squeezed past reading, and the list under the
    // chart holds them.
    for (std::size_t i = 0; i < 2; ++i) {
      SpreadSeries& side = report.spread->series[i];
      const std::string name = i == 0 ? "A" : "B";
      side.legend = apart.empty() ? name : name + ": " + SideValues(apart, i == 1, 3);
      side.label = ShortFigures(name, series[i]->stats);
    }
  } else {
    report.headline = SeriesHeadline(a);
  }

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
  // Each series' first run whole, its launch time included; the series' own settings where the
  // journal no longer holds it.
  std::vector<run::JournalRecord> firsts;
  for (const results::Series* one : series) {
    const bool charted = !one->runs.empty() && one->runs.front() < listed.runs.size();
    const auto entry = charted ? listed.EntryAt(one->runs.front()) : std::nullopt;
    firsts.push_back(entry && listed.journal ? listed.journal->entries[*entry].Record() : one->settings);
  }
  std::vector<const run::JournalRecord*> records;
  text::Timestamp newest;
  for (std::size_t i = 0; i < series.size(); ++i) {
    const results::Series& one = *series[i];
    std::vector<std::string> row;
    if (compared) row.push_back(names[i]);
    for (const auto& info : results::kSeriesColumns) row.push_back(results::SeriesCellText(one, info.column));
    report.figures.rows.push_back(std::move(row));
    records.push_back(&firsts[i]);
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
  report.caption = CaptionOf(report.headline, records.front(), records.back(), compared);
  report.details.push_back(std::move(each_run));
  report.file_stem = StemOf(a.settings.map, a.settings.mode, newest) + (compared ? " series compared" : " series");
  return report;
}

}  // namespace vantrel::results_app
