#pragma once
// The charts of the series list: one series' runs with their mean and spread, or two series side
// by side with the difference of their means, its interval and the verdict at the margin.
#include <span>

#include "results/chart.h"
#include "results/series.h"
#include "results/verdict.h"
#include "results_app/spread_chart.h"

namespace vantrel::results_app {

// "3 runs, mean 41.00 FPS, SD 1.00 FPS (2.44 % of the mean)"
std::string SeriesFigures(const results::SeriesStats& stats);

// Every run's average, the mean and one standard deviation either side; the advice in words.
SpreadChart SeriesChart(const results::Series& series, std::span<const results::BenchmarkRun> runs);
// A's and B's runs side by side, each mean with its 95 % interval; B - A, the ratio's interval
// against the margin, and the verdict in words.
SpreadChart SeriesComparisonChart(const results::Series& a, const results::Series& b,
                                  std::span<const results::BenchmarkRun> runs,
                                  double margin_percent = results::kDefaultMarginPercent);

}  // namespace vantrel::results_app
