#pragma once
// The columns of the series list, in the order they are shown, and the text of each cell. The
// window and the series' CSV export show the same texts.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "results/column_info.h"
#include "results/series.h"
#include "results/series_comparison.h"

namespace vantrel::results {

enum class SeriesColumn {
  kLevel,
  kMode,
  kSettings,
  kRuns,
  kMean,
  kSdFps,
  kSdPercent,
  kVerdict,
  kMin,
  kMax,
  kAbove30,
  kSlowTail,
  kGraphics,
  kDriver,
  kProcessor,
  kSystem,
  kDirect3D
};

inline constexpr std::array<ColumnInfo<SeriesColumn>, 17> kSeriesColumns{{
    {SeriesColumn::kLevel, "Level", false, 100},
    {SeriesColumn::kMode, "Mode", false, 75},
    {SeriesColumn::kSettings, "Settings", false, 220},
    {SeriesColumn::kRuns, "Runs", true, 45},
    {SeriesColumn::kMean, "Mean FPS", true, 70},
    {SeriesColumn::kSdFps, "SD (FPS)", true, 70},
    {SeriesColumn::kSdPercent, "SD (% of mean)", true, 70},
    {SeriesColumn::kVerdict, "Settled?", false, 260},
    {SeriesColumn::kMin, "Min FPS", true, 70},
    {SeriesColumn::kMax, "Max FPS", true, 70},
    {SeriesColumn::kAbove30, "Time above 30 FPS (%)", true, 130},
    {SeriesColumn::kSlowTail, "Slowest 1 % (FPS)", false, 110},
    {SeriesColumn::kGraphics, "Graphics", false, 140},
    {SeriesColumn::kDriver, "Driver", false, 90},
    {SeriesColumn::kProcessor, "Processor", false, 160},
    {SeriesColumn::kSystem, "System", false, 150},
    {SeriesColumn::kDirect3D, "Direct3D", false, 110},
}};

// "1024x768, texture 5, level detail custom (as 5 but MotionBlur off), 12 bots, 60 s", and what else
// sets it apart: sound, window, DX10 (SettingsInShort).
std::string SettingsSummary(const run::JournalRecord& record);
// Frame rates and percentages with two decimals; empty where there is nothing to show (a standard
// deviation of one run, a share above 30 FPS no chart gave).
std::string SeriesCellText(const Series& series, SeriesColumn column);
// The series table as CSV, as ExportCsv writes the run list; a last column holds the custom detail
// in full, which the Settings column names in short.
std::string ExportSeriesCsv(std::span<const Series> series);

}  // namespace vantrel::results

namespace vantrel::results {

// "DM-Deck, bot match, 1024x768, texture 5, ...": which series it is.
std::string SeriesTitle(const Series& series);
// What the series' runs say together, in lines: its statistics, every run's average, and whether
// it is settled.
std::string SeriesSummary(const Series& series, std::span<const BenchmarkRun> runs);
// Two series compared: which is which, the difference of their means, its interval and the verdict
// at the margin, in plain words.
std::string SeriesComparisonText(const Series& a, const Series& b, double margin_percent = kDefaultMarginPercent);
// The series' advice as a sentence of its own: "Run it again: the spread is 5.2 % of the mean."
std::string AdviceSentence(const SeriesStats& stats);
// "B - A: +9.58 FPS": the difference of the means, with its sign.
std::string SeriesDifferenceText(const SeriesComparison& comparison);
// The same for two series: when they differ in one field only, the line names it ("B - A, driver
// 31.0.15.3623 against 31.0.15.2698: +2.41 FPS").
std::string SeriesDifferenceText(const Series& a, const Series& b, const SeriesComparison& comparison);
// What sets the series apart on the machine it ran on, for its legend beside the other:
// "driver 31.0.15.2698"; empty when the machines are the same.
std::string MachineApart(const Series& series, const Series& other);

}  // namespace vantrel::results
