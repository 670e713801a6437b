/*
 * Turns a chart's data into pixel boxes for its texts, bars, grid lines and legend squares, and
 * draws nothing itself. The layout works from the outside in: titles and legend push the top down,
 * footnote and labels push the bottom up, and the plot gets what is left. Grid and bars then share
 * one axis maximum and plot height, so a bar can be read against the lines.
 */
#include "results_app/bar_chart.h"

#include <algorithm>
#include <cmath>

#include "results/columns.h"
#include "text/decimal.h"

namespace vantrel::results_app {
namespace {

// The axis goes up to the largest value rounded up to ten, so the bars use the height they have.
int AxisMax(const BarChart& chart) {
  // Starting at 0 gives a chart without groups the smallest axis, 10. A largest value of 43.2
  // gives 50, and values over 100 stop at 100.
  double largest = 0;
  for (const BarGroup& group : chart.groups) {
    for (double value : group.values) largest = std::max(largest, value);
  }
  const int rounded = static_cast<int>(std::ceil(std::min(largest, 100.0) / 10.0)) * 10;
  return std::max(rounded, 10);
}

bool HasNotes(const BarChart& chart) {
  return std::any_of(chart.groups.begin(), chart.groups.end(),
                     [](const BarGroup& group) { return !group.note.empty(); });
}

}  // namespace

Box ChartFrame::Plot(int plot_top, int plot_bottom) const {
  Box plot{left + line * 3, plot_top, right, plot_bottom};
  plot.bottom = std::max(plot.bottom, plot.top + 1);
  plot.right = std::max(plot.right, plot.left + 1);
  return plot;
}

ChartFrame PlaceTitles(const std::vector<std::string>& title_lines, const Box& area, int text_height,
                       std::vector<PlacedText>& texts) {
  ChartFrame frame;
  frame.line = std::max(text_height, 1);
  frame.margin = frame.line / 2 + 2;
  frame.left = area.left + frame.margin;
  frame.right = std::max(area.right - frame.margin, frame.left + 1);
  frame.top = area.top + frame.margin;
  frame.bottom = area.bottom - frame.margin;
  for (const std::string& title : title_lines) {
    texts.push_back({{frame.left, frame.top, frame.right, frame.top + frame.line}, title, TextAlign::kLeft});
    frame.top += frame.line;
  }
  return frame;
}

ChartGeometry LayOutChart(const BarChart& chart, const Box& area, int text_height) {
  ChartGeometry geometry;
  const ChartFrame frame = PlaceTitles(chart.title_lines, area, text_height, geometry.texts);
  const int line = frame.line, margin = frame.margin, left = frame.left, right = frame.right;
  int top = frame.top, bottom = frame.bottom;
  if (chart.series.size() > 1) {
    top += margin / 2;
    int x = left;
    for (const std::string& name : chart.series) {
      geometry.swatches.push_back({x, top + 2, x + line - 4, top + line - 2});
      x += line;
      // The width is estimated, not measured: half a line height per byte, with two bytes to
      // spare, so 6 bytes at a line height of 16 get 64 pixels.
      const int width = line * static_cast<int>(name.size() + 2) / 2;
      geometry.texts.push_back({{x, top, x + width, top + line}, name, TextAlign::kLeft});
      x += width + line;
    }
    top += line;
  }
  // The footnote must take its line before the labels are placed, since they hang from the bottom
  // that is left.
  if (!chart.footnote.empty()) {
    geometry.texts.push_back({{left, bottom - line, right, bottom}, chart.footnote, TextAlign::kLeft});
    bottom -= line + margin / 2;
  }
  // One group with a note makes room for notes under all of them, so the labels stay level.
  const int label_top = bottom - line * (HasNotes(chart) ? 2 : 1);

  // Room above the highest bar for its value.
  const Box plot = frame.Plot(top + line + margin / 2, label_top - margin / 2);
  geometry.plot = plot;
  geometry.axis_max = AxisMax(chart);

  // An axis to 50 has a line at each 10; one to 70 has lines at 0, 20, 40 and 60 and none at its
  // top.
  const int step = geometry.axis_max <= 50 ? 10 : 20;
  for (int percent = 0; percent <= geometry.axis_max; percent += step) {
    const int y = plot.bottom - static_cast<int>(std::lround(double(percent) * plot.Height() / geometry.axis_max));
    geometry.grid.push_back({y, percent});
    geometry.texts.push_back({{left, y - line / 2, plot.left - margin, y - line / 2 + line},
                              std::to_string(percent) + " %",
                              TextAlign::kRight});
  }

  const std::size_t groups = chart.groups.size();
  if (groups == 0) return geometry;
  const std::size_t series = std::max<std::size_t>(chart.series.size(), 1);
  for (std::size_t g = 0; g < groups; ++g) {
    const BarGroup& group = chart.groups[g];
    // Both edges are computed from the whole width, so rounding does not add up and neighbours
    // meet: 100 pixels for 3 groups split at 33 and 66.
    const int group_left = plot.left + static_cast<int>(plot.Width() * g / groups);
    const int group_right = plot.left + static_cast<int>(plot.Width() * (g + 1) / groups);
    // The bars take the middle three quarters of their group, side by side.
    const int gap = (group_right - group_left) / 8;
    // A group 80 pixels wide has gaps of 10 and leaves 60 for its bars; a very narrow one still
    // counts a pixel per bar.
    const int inner = std::max(group_right - group_left - 2 * gap, static_cast<int>(series));
    for (std::size_t s = 0; s < series; ++s) {
      // A group with fewer values than there are series gets bars of height 0 for the rest.
      const double value = s < group.values.size() ? std::clamp(group.values[s], 0.0, 100.0) : 0.0;
      const int bar_left = group_left + gap + static_cast<int>(inner * s / series);
      const int bar_right = group_left + gap + static_cast<int>(inner * (s + 1) / series);
      // On an axis to 50 in a plot 200 pixels high, 25 % gives a bar of 100.
      const int height = static_cast<int>(std::lround(value * plot.Height() / geometry.axis_max));
      geometry.bars.push_back({{bar_left, plot.bottom - height, bar_right, plot.bottom}, g, s});
      if (series == 1) {
        const int value_bottom = plot.bottom - height - 1;
        geometry.texts.push_back({{group_left, value_bottom - line, group_right, value_bottom},
                                  text::DecimalText(value),
                                  TextAlign::kCenter});
      }
    }
    geometry.texts.push_back({{group_left, label_top, group_right, label_top + line}, group.label, TextAlign::kCenter});
    if (!group.note.empty()) {
      geometry.texts.push_back(
          {{group_left, label_top + line, group_right, label_top + 2 * line}, group.note, TextAlign::kCenter});
    }
  }
  return geometry;
}

}  // namespace vantrel::results_app
