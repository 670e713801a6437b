#include "results/run_settings.h"

#include "results/machine_fields.h"
#include "text/ascii.h"
#include "text/csv.h"

#include <algorithm>
#include <charconv>
#include <compare>
#include <map>

#include "results/csv_export.h"
#include "results/sort_keys.h"

namespace vantrel::results {
namespace {

constexpr std::string_view kCustomLevelDetail = "Customize...";

// A number when the whole text is one, so that "10" bots sort after "9".
std::optional<long long> NumberIn(std::string_view text) {
  long long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "10x" stops at the x and is no number. One too large for
  // long long is none either, and CompareSetting then treats it as text.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Resolutions by their area, then by width: "800x600" before "1024x768".
std::optional<std::pair<long long, long long>> ResolutionIn(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = NumberIn(text.substr(0, x));
  const auto height = NumberIn(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  // "800x600" gives {480000, 800} and "1024x768" gives {786432, 1024}. With equal areas the width
  // decides: 1200x1200 goes before 1600x900, both 1440000.
  return std::pair{*width * *height, *width};
}

std::weak_ordering CompareSetting(std::string_view a, std::string_view b, SettingColumn column) {
  if (column == SettingColumn::kResolution) {
    const auto x = ResolutionIn(a), y = ResolutionIn(b);
    if (x && y) return *x <=> *y;
    // A number goes before any other text. Comparing such a pair as text would make a circle: "10"
    // before "5x" and "5x" before "9" as text, but 9 before 10 as numbers, and a sort needs an
    // order without circles.
    if (x.has_value() != y.has_value()) return x ? std::weak_ordering::less : std::weak_ordering::greater;
  } else {
    const auto x = NumberIn(a), y = NumberIn(b);
    if (x && y) return *x <=> *y;
    if (x.has_value() != y.has_value()) return x ? std::weak_ordering::less : std::weak_ordering::greater;
  }
  // Reached when neither text could be read as a number or resolution; letter case counts here.
  return a <=> b;
}

}  // namespace

// The match is exact, letter case included, so the texts of ModeText must stay those the journal
// holds.
Mode ModeOf(std::string_view text) {
  if (text == ModeText(Mode::kBotMatch)) return Mode::kBotMatch;
  if (text == ModeText(Mode::kFlyThrough)) return Mode::kFlyThrough;
  return Mode::kUnknown;
}

ListedRuns ListRuns(std::vector<BenchmarkRun> chart_runs, std::shared_ptr<const Journal> journal, const RunJoin& join) {
  ListedRuns listed;
  listed.runs = std::move(chart_runs);
  listed.journal = std::move(journal);
  listed.entry_of_run = join.entry_of_run;
  listed.entry_of_run.resize(listed.runs.size());
  for (std::size_t run = 0; run < listed.runs.size(); ++run) {
    if (const run::JournalRecord* record = listed.SettingsOf(run)) listed.runs[run].mode = ModeOf(record->mode);
  }
  if (listed.journal) listed.launches = join.entries_without_chart;
  return listed;
}

void NumberSeriesRuns(ListedRuns& listed, std::span<const Series> series) {
  listed.series_places.assign(listed.size(), {});
  for (const Series& one : series) {
    std::uint32_t number = 0;
    for (const std::size_t run : one.runs) {
      if (run < listed.runs.size()) listed.series_places[run].run = ++number;
    }
  }
  if (!listed.journal) return;
  // A retry follows a failed launch of its own series; the journal holds the launches in their order.
  std::vector<bool> charted(listed.journal->entries.size(), false);
  std::vector<std::optional<std::size_t>> place_of_entry(listed.journal->entries.size());
  for (std::size_t place = 0; place < listed.size(); ++place) {
    if (const auto entry = listed.EntryAt(place); entry && *entry < charted.size()) {
      charted[*entry] = !listed.ChartMissing(place);
      place_of_entry[*entry] = place;
    }
  }
  std::map<std::string_view, bool> failed_last;  // by series
  for (std::size_t entry = 0; entry < charted.size(); ++entry) {
    const run::JournalRecord& record = *listed.journal->entries[entry].settings;
    if (record.series.empty()) continue;
    const auto [last, added] = failed_last.try_emplace(record.series, false);
    if (place_of_entry[entry]) listed.series_places[*place_of_entry[entry]].retry = last->second;
    last->second = !charted[entry];
  }
}

std::string SeriesPlaceText(const ListedRuns& listed, std::size_t run) {
  const run::JournalRecord* record = listed.SettingsOf(run);
  if (record == nullptr) return "";
  const SeriesPlace place = run < listed.series_places.size() ? listed.series_places[run] : SeriesPlace{};
  std::string text;
  if (run::IsWarmUp(*record)) {
    text = kWarmUpMark;
  } else if (listed.ChartMissing(run)) {
    if (record->series.empty()) return "";
    text = "failed";
  } else if (place.run > 0) {
    text = "run " + std::to_string(place.run);
  } else {
    return "";
  }
  return place.retry ? text + ", a retry" : text;
}

std::string ListedSettingText(const ListedRuns& listed, std::size_t run, SettingColumn column) {
  return column == SettingColumn::kSeries ? SeriesPlaceText(listed, run) : SettingText(listed.SettingsOf(run), column);
}

BenchmarkRun ListedRuns::RunAt(std::size_t place) const {
  if (!ChartMissing(place)) return runs[place];
  const JournalEntry& entry = journal->entries[*EntryAt(place)];
  BenchmarkRun run;
  run.file = run::kJournalFileName;
  run.line = entry.line;
  run.time = entry.launched.local;
  run.level = entry.settings->map;
  run.mode = ModeOf(entry.settings->mode);
  return run;
}

std::string_view ListedRuns::FileAt(std::size_t place) const {
  return ChartMissing(place) ? std::string_view(run::kJournalFileName) : std::string_view(runs[place].file);
}

std::size_t ListedRuns::LineAt(std::size_t place) const {
  return ChartMissing(place) ? journal->entries[*EntryAt(place)].line : runs[place].line;
}

RunKeys ListedRuns::KeysAt(std::size_t place) const {
  // Not built on RunAt, which returns a temporary: the level's view has to point at text that
  // lasts, here the journal entry's own map.
  if (!ChartMissing(place)) return KeysOf(runs[place]);
  const JournalEntry& entry = journal->entries[*EntryAt(place)];
  RunKeys keys;
  keys.time = entry.launched.local;
  keys.level = entry.settings->map;
  keys.mode = ModeOf(entry.settings->mode);
  // The measured keys stay at 0 and the share stays empty, so in an ascending sort by average
  // these launches go before runs with a positive average, while by share they go last.
  return keys;
}

std::string SettingText(const run::JournalRecord* record, SettingColumn column) {
  if (record == nullptr) return column == SettingColumn::kSeries ? std::string() : ModeText(Mode::kUnknown);
  switch (column) {
    case SettingColumn::kResolution: return record->resolution;
    case SettingColumn::kTextureDetail: return record->texture_detail;
    case SettingColumn::kLevelDetail:
      return record->level_detail == kCustomLevelDetail ? "custom" : record->level_detail;
    case SettingColumn::kBots: return record->bots;
    case SettingColumn::kGraphics: return MachineText(record->graphics_adapter);
    case SettingColumn::kDriver: return MachineText(DriverText(*record));
    case SettingColumn::kProcessor: return MachineText(record->processor);
    case SettingColumn::kSystem: return SystemText(*record);
    case SettingColumn::kDirect3D: return Direct3DText(*record);
    case SettingColumn::kSeries:
      // Its number among the series' runs needs the list: ListedSettingText.
      return run::IsWarmUp(*record) ? std::string(kWarmUpMark) : std::string();
  }
  return "";
}

std::string_view MarkText(const ListedRuns& listed, std::size_t run) {
  const run::JournalRecord* record = listed.SettingsOf(run);
  return record && run::IsWarmUp(*record) ? kWarmUpMark : std::string_view();
}

std::string ListedCellText(const ListedRuns& listed, std::size_t run, Column column) {
  if (!listed.ChartMissing(run)) return CellText(listed.runs[run], column);
  switch (column) {
    // These three are what RunAt fills in from the journal; the other columns would show zeros as
    // if they had been measured.
    case Column::kTime:
    case Column::kLevel:
    case Column::kMode: return CellText(listed.RunAt(run), column);
    case Column::kAverage: return std::string(kNoChartText);
    default: return "";
  }
}

std::string DetailsText(const ListedRuns& listed, std::size_t run) {
  if (listed.SettingsOf(run) == nullptr) {
    return "No settings are known for this run: the run journal (" + std::string(run::kJournalFileName) +
           ") holds no launch of this map before its chart.";
  }
  std::string text = listed.ChartMissing(run) ? "The chart of this run never came (the game may have crashed or "
                                                "been closed). "
                                              : "";
  if (!MarkText(listed, run).empty()) text += "A warm-up run, counted in no series. ";
  const JournalEntry& entry = listed.journal->entries[*listed.EntryAt(run)];
  // The lists, the charts and the report show a run at its chart's time, the moment the game
  // wrote it as it ended; the journal holds the launch's.
  text += listed.ChartMissing(run) ? "Shown at its launch time. "
                                   : "Shown at its chart's time, " + text::TimestampText(listed.runs[run].time) +
                                         "; launched " + text::TimestampText(entry.launched.local) + ". ";
  const run::JournalRecord record = entry.Record();
  text += "Started with ";
  bool first = true;
  const auto add = [&](std::string_view name, const std::string& value) {
    if (!first) text += ", ";
    first = false;
    text += std::string(name) + ": " + (value.empty() ? "-" : value);
  };
  for (const run::JournalField& field : run::kJournalFields) add(field.name, record.*field.member);
  for (const auto& [name, value] : record.other) add(name, value);
  return text;
}

std::vector<Difference> RunDifferences(const ListedRuns& listed, std::size_t a, std::size_t b) {
  const run::JournalRecord* settings_a = listed.SettingsOf(a);
  const run::JournalRecord* settings_b = listed.SettingsOf(b);
  if (settings_a != nullptr && settings_b != nullptr) return Differences(*settings_a, *settings_b);
  // Without the journal's word the chart tells its level (letter case aside, as in a series) and mode.
  const BenchmarkRun run_a = listed.RunAt(a), run_b = listed.RunAt(b);
  std::vector<Difference> differences;
  if (!text::EqualsIgnoreCase(run_a.level, run_b.level))
    differences.push_back({"the level", run_a.level, run_b.level, false, "map"});
  if (run_a.mode != run_b.mode)
    differences.push_back({"the mode", ModeText(run_a.mode), ModeText(run_b.mode), false, "mode"});
  return differences;
}

std::string ExportListedCsv(const ListedRuns& listed, std::span<const std::size_t> order, TaskProgress* progress) {
  std::vector<std::string> fields;
  for (const auto& info : kColumns) fields.emplace_back(info.title);
  for (const auto& info : kSettingColumns) fields.emplace_back(info.title);
  std::string csv = text::CsvLine(fields);
  for (const std::size_t run : order) {
    if (progress != nullptr) {
      if (progress->cancel) break;
      ++progress->done;
    }
    fields.clear();
    for (const auto& info : kColumns) {
      fields.push_back(
          ExportedCell(ListedCellText(listed, run, info.column), info.numeric && !listed.ChartMissing(run)));
    }
    for (const auto& info : kSettingColumns) {
      fields.push_back(ExportedCell(ListedSettingText(listed, run, info.column), false));
    }
    csv += text::CsvLine(fields);
  }
  return csv;
}

void SortOrder(std::vector<std::size_t>& order, const ListedRuns& listed, Column column, Direction direction,
               const std::atomic<bool>* stop) {
  SortOrderByKeys(
      order, [&listed](std::size_t place) { return listed.KeysAt(place); }, column, direction, stop);
}

void SortOrderBySetting(std::vector<std::size_t>& order, const ListedRuns& listed, SettingColumn column,
                        Direction direction, const std::atomic<bool>* stop) {
  // Each text is made and read as a number once, not at every comparison.
  SortPlacesByText(
      order, direction == Direction::kDescending,
      [&](std::size_t at) {
        const run::JournalRecord* record = listed.SettingsOf(at);
        return record != nullptr ? ListedSettingText(listed, at, column) : std::string();
      },
      [column](std::string_view a, std::string_view b) { return CompareSetting(a, b, column) < 0; },
      [&](std::size_t at) { return listed.SettingsOf(at) == nullptr; }, stop);
}

}  // namespace vantrel::results
