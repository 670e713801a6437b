#include "results_app/series_charts.h"

#include <cmath>

#include "results/columns.h"
#include "results/student_t.h"
#include "text/decimal.h"
#include "results/series_columns.h"
#include "results/series_comparison.h"
#include "results/setting_differences.h"

namespace vantrel::results_app {
namespace {

// `other`: the series it is compared with, which its legend tells it apart from.
SpreadSeries SpreadOf(const results::Series& series, std::span<const results::BenchmarkRun> runs,
                      const std::string& name, const results::Series* other = nullptr) {
  SpreadSeries spread;
  for (const std::size_t at : series.runs) {
    if (at >= runs.size()) continue;
    spread.averages.push_back(runs[at].average_fps);
    spread.times.push_back(runs[at].time);
  }
  spread.mean = series.stats.mean_fps;
  spread.band = series.stats.sd_fps;
  if (other != nullptr) {
    // Two series of the same settings on two machines would otherwise have the same legend.
    const std::string apart = results::MachineApart(series, *other);
    spread.legend =
        name + ": " + results::TitleApart(series.settings, other->settings) + (apart.empty() ? "" : "; " + apart);
  }
  spread.label = (name.empty() ? "" : name + ": ") + SeriesFigures(series.stats);
  return spread;
}

// How far the 95 % interval of a series' mean frame rate reaches either side of it; none below two
// runs.
std::optional<double> MeanInterval(const results::SeriesStats& stats) {
  if (!stats.sd_fps || stats.runs < 2) return std::nullopt;
  const double n = static_cast<double>(stats.runs);
  return results::StudentTQuantile((1 + results::kConfidence) / 2, n - 1) * *stats.sd_fps / std::sqrt(n);
}

}  // namespace

std::string SeriesFigures(const results::SeriesStats& stats) {
  std::string text = std::to_string(stats.runs) + (stats.runs == 1 ? " run" : " runs") + ", mean " +
                     text::DecimalText(stats.mean_fps) + " FPS";
  // The percentage is written only inside the deviation's part, so a series without a deviation
  // ends after its mean: "1 run, mean 41.00 FPS".
  if (stats.sd_fps) {
    text += ", SD " + text::DecimalText(*stats.sd_fps) + " FPS";
    if (stats.sd_percent) text += " (" + text::DecimalText(*stats.sd_percent) + " % of the mean)";
  }
  return text;
}

SpreadChart SeriesChart(const results::Series& series, std::span<const results::BenchmarkRun> runs) {
  SpreadChart chart;
  chart.title_lines = {results::SeriesTitle(series),
                       "Each run's average FPS by run number: the line is the mean, the band one standard "
                       "deviation either side"};
  chart.series = {SpreadOf(series, runs, "")};
  chart.words = {results::AdviceSentence(series.stats)};
  return chart;
}

SpreadChart SeriesComparisonChart(const results::Series& a, const results::Series& b,
                                  std::span<const results::BenchmarkRun> runs, double margin_percent) {
  const results::SeriesComparison comparison = results::CompareSeries(a.stats, b.stats, margin_percent);
  SpreadChart chart;
  chart.title_lines = {"Each run's average FPS by run number: the line is a series' mean, the band its 95 % interval"};
  chart.series = {SpreadOf(a, runs, "A", &b), SpreadOf(b, runs, "B", &a)};
  for (std::size_t i = 0; i < 2; ++i) chart.series[i].band = MeanInterval((i == 0 ? a : b).stats);
  const results::Effect& effect = comparison.effect;
  if (effect.missing == results::NoInterval::kNone) {
    chart.difference = DifferenceStrip{results::PercentOfRatio(effect.ratio), results::PercentOfRatio(effect.low),
                                       results::PercentOfRatio(effect.high), comparison.margin_percent,
                                       "B against A in %: the line is the 95 % interval, the green band the margin (" +
                                           results::MarginText(comparison.margin_percent) + " either way)"};
  }
  chart.words = {results::SeriesDifferenceText(a, b, comparison), comparison.effect_words + ".",
                 comparison.verdict_words + "."};
  return chart;
}

}  // namespace vantrel::results_app
