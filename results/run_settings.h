#pragma once
// The run list with the run journal joined to it: each chart's run with the settings it was started
// with, and the launches whose chart never came (the game crashed or was closed), listed so that
// the player sees they failed.
#include <array>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/background_task.h"
#include "results/chart.h"
#include "results/column_info.h"
#include "results/columns.h"
#include "results/journal_reader.h"
#include "results/machine_fields.h"
#include "results/run_join.h"
#include "results/run_order.h"
#include "results/series.h"

namespace vantrel::results {

// The journal's settings shown beside the chart's columns, then what the run ran on.
// The last, kSeries, tells a series' runs (SeriesPlaceText): "warm-up", "run 2", "failed".
enum class SettingColumn {
  kResolution,
  kTextureDetail,
  kLevelDetail,
  kBots,
  kGraphics,
  kDriver,
  kProcessor,
  kSystem,
  kDirect3D,
  kSeries
};

inline constexpr std::array<ColumnInfo<SettingColumn>, 10> kSettingColumns{{
    {SettingColumn::kResolution, "Resolution", false, 80},
    {SettingColumn::kTextureDetail, "Texture detail", true, 75},
    {SettingColumn::kLevelDetail, "Level detail", true, 75},
    {SettingColumn::kBots, "Bots", true, 75},
    {SettingColumn::kGraphics, "Graphics", false, 140},
    {SettingColumn::kDriver, "Driver", false, 90},
    {SettingColumn::kProcessor, "Processor", false, 160},
    {SettingColumn::kSystem, "System", false, 150},
    {SettingColumn::kDirect3D, "Direct3D", false, 110},
    {SettingColumn::kSeries, "Series", false, 70},
}};

// The text a chart column's cell shows when the run's chart never came.
inline constexpr std::string_view kNoChartText = "no chart";

// What a row of the list shows beside a warm-up run, which is counted in no series.
inline constexpr std::string_view kWarmUpMark = "warm-up";

// The listed runs by place: first the charts' runs in the order given, then one per launch without
// a chart, in the journal's order. Such a run has the launch's time, map and mode and nothing
// measured, and is found again after a refresh by the journal's name and its line, as a chart's
// run by its file and line. It is made from its journal entry when asked for, not kept: a journal
// of a million launches lists a million of them.
// Where a listed run stands in its series, as every view names it.
struct SeriesPlace {
  std::uint32_t run = 0;  // from 1 among the series' counted runs, oldest first, as the series list counts
                          // them; 0 outside a series
  bool retry = false;     // started again by a series after its launch before failed
};

struct ListedRuns {
  std::vector<BenchmarkRun> runs;                        // the charts'
  std::vector<std::optional<std::size_t>> entry_of_run;  // by chart run: its journal entry
  std::vector<std::size_t> launches;                     // the entries without a chart
  std::shared_ptr<const Journal> journal;                // none without a journal
  std::vector<SeriesPlace> series_places;                // by place; empty until NumberSeriesRuns

  std::size_t size() const { return runs.size() + launches.size(); }
  bool empty() const { return size() == 0; }
  bool ChartMissing(std::size_t place) const { return place >= runs.size(); }
  std::optional<std::size_t> EntryAt(std::size_t place) const {
    return ChartMissing(place) ? std::optional<std::size_t>(launches[place - runs.size()]) : entry_of_run[place];
  }
  const run::JournalRecord* SettingsOf(std::size_t place) const {
    const auto entry = EntryAt(place);
    return entry ? journal->entries[*entry].settings.get() : nullptr;
  }
  BenchmarkRun RunAt(std::size_t place) const;
  // The file and line it is found again by.
  std::string_view FileAt(std::size_t place) const;
  std::size_t LineAt(std::size_t place) const;
  RunKeys KeysAt(std::size_t place) const;
};

// The runs of `join` (JoinRuns of the same runs and journal) with the launches without a chart; a
// joined run takes the journal's mode.
ListedRuns ListRuns(std::vector<BenchmarkRun> chart_runs, std::shared_ptr<const Journal> journal, const RunJoin& join);

// Numbers the listed runs in their series (FormSeries of the same runs and journal): the warm-up is
// no run of a series, nor is a launch without a chart; the journal's own "series run" is the
// launch's number, retries and the warm-up included, and stays as it is.
void NumberSeriesRuns(ListedRuns& listed, std::span<const Series> series);

// The journal's mode text as a mode; unknown for anything else.
Mode ModeOf(std::string_view text);

// The setting's text for a run; "unknown" without a record; the level detail "custom" when it was
// set one value at a time.
std::string SettingText(const run::JournalRecord* record, SettingColumn column);
// A run's place in its series, named: "warm-up", "run 2", "run 3, a retry", "failed" for a series'
// launch whose chart never came; empty outside a series.
std::string SeriesPlaceText(const ListedRuns& listed, std::size_t run);
// SettingText of the listed run; its series column by SeriesPlaceText.
std::string ListedSettingText(const ListedRuns& listed, std::size_t run, SettingColumn column);
// kWarmUpMark for a warm-up run, else empty.
std::string_view MarkText(const ListedRuns& listed, std::size_t run);
// A chart column's text for the listed run: as CellText, or empty and kNoChartText in the average
// for a run without a chart.
std::string ListedCellText(const ListedRuns& listed, std::size_t run, Column column);
// Every journal field of the run, "name: value" joined by ", "; for a run without a record, that
// no settings are known.
std::string DetailsText(const ListedRuns& listed, std::size_t run);
// What two listed runs differ in, A's values then B's: every setting and what they ran on when the
// journal holds both runs, else the level and the mode, as their charts tell them.
std::vector<Difference> RunDifferences(const ListedRuns& listed, std::size_t a, std::size_t b);

// The runs at the places given, as the list shows them: the chart's columns, then the settings'; as
// ExportCsv writes the run list.
// With `progress`, counts the runs written in it and stops (the text then cut short) when told to.
std::string ExportListedCsv(const ListedRuns& listed, std::span<const std::size_t> order,
                            TaskProgress* progress = nullptr);

// The places in `order` sorted by a chart column (the runs without a chart as made by RunAt).
// With `stop`, either sort throws SortStopped (sort_keys.h) once it says so, `order` as it was.
void SortOrder(std::vector<std::size_t>& order, const ListedRuns& listed, Column column, Direction direction,
               const std::atomic<bool>* stop = nullptr);
// The places in `order` sorted by a setting; numbers by value, runs without a record last.
void SortOrderBySetting(std::vector<std::size_t>& order, const ListedRuns& listed, SettingColumn column,
                        Direction direction, const std::atomic<bool>* stop = nullptr);

}  // namespace vantrel::results
