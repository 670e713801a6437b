#pragma once
// A plan's chart and where its parts go in a given area, computed without the system so that the
// window and a saved page draw the same places: each configuration's mean with its 95 % interval
// and every run as a dot. A plan that swept one setting on a scale puts the means on that scale,
// joined by a line (the frame rate against the resolution's pixels, against a detail level); any
// other plan stands its configurations side by side as bars from 0.
#include <optional>
#include <string>
#include <vector>

#include "results/plan_result.h"
#include "results_app/bar_chart.h"
#include "results_app/chart_colors.h"
#include "results_app/spread_chart.h"

namespace vantrel::results_app {

struct PlanChartEntry {
  std::string label;         // under its bar, or under its place on the scale
  double x = 0;              // its place on the setting's scale (a chart against the setting)
  std::vector<double> runs;  // every counted run's average FPS
  std::optional<double> mean;
  std::optional<double> low, high;  // the mean's 95 % interval
};

struct PlanChart {
  std::vector<std::string> title_lines;
  bool against_setting = false;
  std::string axis_name;  // under the labels of a chart against the setting
  std::vector<PlanChartEntry> entries;
  std::vector<std::string> words;  // under everything, a line each
};

PlanChart PlanChartOf(const results::PlanResult& result);

struct PlacedDot {
  int x = 0, y = 0, radius = 2;
  Rgb color;
};
struct PlacedSegment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb color;
};

struct PlanGeometry {
  Box plot;
  double axis_low = 0, axis_high = 1;   // the frame rates at the plot's bottom and top
  std::vector<FilledBox> boxes;         // grid lines, bars, intervals, back to front
  std::vector<PlacedSegment> segments;  // the line through the means
  std::vector<PlacedDot> dots;          // the means, then the runs
  std::vector<PlacedText> texts;
};

// The means' colour; the runs' dots and the intervals stand out from it.
inline constexpr Rgb kPlanMeanRgb = kSeriesRgb[0];
inline constexpr Rgb kPlanBarRgb = kBandRgb[0];
inline constexpr Rgb kPlanRunRgb = kSeriesRgb[1];

PlanGeometry LayOutPlanChart(const PlanChart& chart, const Box& area, int text_height);

}  // namespace vantrel::results_app
