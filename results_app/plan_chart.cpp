#include "results_app/plan_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text/decimal.h"

namespace vantrel::results_app {
namespace {

struct FpsScale {
  double low = 0, high = 1, step = 0.2;
};

// From `low` to `high` with a tenth of the span as room, out to steps of 1, 2 or 5 times a power of
// ten, four to eight of them; from 0 when the bars need it.
FpsScale ScaleOf(double low, double high, bool from_zero) {
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  if (from_zero) low = 0;
  if (high - low < 1) {
    const double centre = (low + high) / 2;
    low = from_zero ? 0 : centre - 0.5;
    high = from_zero ? std::max(high, 1.0) : centre + 0.5;
  }
  const double room = (high - low) / 10;
  high += room;
  if (!from_zero) low = std::max(low - room, 0.0);
  double step = std::pow(10.0, std::floor(std::log10((high - low) / 4)));
  for (const double times : {2.0, 2.5, 2.0}) {  // 1, 2, 5, 10 times the power
    if ((high - low) / step <= 8) break;
    step *= times;
  }
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

int YOf(double fps, const FpsScale& scale, const Box& plot) {
  const double share = std::clamp((fps - scale.low) / (scale.high - scale.low), 0.0, 1.0);
  return plot.bottom - static_cast<int>(std::lround(share * plot.Height()));
}

std::string AxisText(double fps, double step) {
  char text[32];
  std::snprintf(text, sizeof text, step >= 1 ? "%.0f" : "%.1f", fps);
  return text;
}

// The interval as a stem with caps, `half` wide either side of `x`.
void AddInterval(PlanGeometry& geometry, int x, int top, int bottom, int half) {
  if (bottom <= top) return;
  geometry.boxes.push_back({{x - 1, top, x + 1, bottom + 1}, kIntervalRgb});
  geometry.boxes.push_back({{x - half, top, x + half + 1, top + 1}, kIntervalRgb});
  geometry.boxes.push_back({{x - half, bottom, x + half + 1, bottom + 1}, kIntervalRgb});
}

// The runs spread evenly across `width` about `x`, so that equal frame rates stay apart.
void AddRuns(PlanGeometry& geometry, const PlanChartEntry& entry, int x, int width, int radius, const FpsScale& scale) {
  const std::size_t n = entry.runs.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int offset = n == 1 ? 0 : static_cast<int>((static_cast<long long>(width) * i) / (n - 1)) - width / 2;
    geometry.dots.push_back({x + offset, YOf(entry.runs[i], scale, geometry.plot), radius, kPlanRunRgb});
  }
}

}  // namespace

PlanChart PlanChartOf(const results::PlanResult& result) {
  PlanChart chart;
  chart.against_setting = result.chart == results::PlanChartKind::kAgainstSetting;
  chart.axis_name = result.axis_name;
  chart.title_lines = {results::PlanTitle(result),
                       chart.against_setting
                           ? "Each configuration's mean FPS against its " + result.axis_name +
                                 ", with its 95 % interval; every run a dot"
                           : "Each configuration's mean FPS, with its 95 % interval; every run a dot"};
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    const results::PlanRow& row = result.rows[i];
    PlanChartEntry entry;
    entry.label = chart.against_setting ? row.name : std::to_string(row.configuration) + ". " + row.name;
    entry.x = i < result.axis_values.size() ? result.axis_values[i] : static_cast<double>(i);
    entry.runs = row.averages;
    if (row.stats.runs > 0) entry.mean = row.stats.mean_fps;
    entry.low = row.mean_low;
    entry.high = row.mean_high;
    chart.entries.push_back(std::move(entry));
  }
  return chart;
}

PlanGeometry LayOutPlanChart(const PlanChart& chart, const Box& area, int text_height) {
  PlanGeometry geometry;
  const ChartFrame frame = PlaceTitles(chart.title_lines, area, text_height, geometry.texts);
  const int line = frame.line, margin = frame.margin;
  int bottom = frame.bottom;
  for (auto word = chart.words.rbegin(); word != chart.words.rend(); ++word) {
    geometry.texts.push_back({{frame.left, bottom - line, frame.right, bottom}, *word, TextAlign::kLeft});
    bottom -= line;
  }
  if (chart.against_setting) {
    geometry.texts.push_back({{frame.left, bottom - line, frame.right, bottom}, chart.axis_name, TextAlign::kCenter});
    bottom -= line;
  }
  const int labels_top = bottom - line;
  const Box plot = frame.Plot(frame.top + line / 2 + margin / 2, labels_top - margin / 2);
  geometry.plot = plot;

  double low = 0, high = 0;
  bool any = false;
  const auto take = [&](double fps) {
    low = any ? std::min(low, fps) : fps;
    high = any ? std::max(high, fps) : fps;
    any = true;
  };
  for (const PlanChartEntry& entry : chart.entries) {
    for (const double run : entry.runs) take(run);
    if (entry.low) take(std::max(*entry.low, 0.0));
    if (entry.high) take(*entry.high);
  }
  const FpsScale scale = ScaleOf(low, high, !chart.against_setting);
  geometry.axis_low = scale.low;
  geometry.axis_high = scale.high;
  const int steps = static_cast<int>(std::lround((scale.high - scale.low) / scale.step));
  for (int i = 0; i <= steps; ++i) {
    const double fps = scale.low + i * scale.step;
    const int y = YOf(fps, scale, plot);
    geometry.boxes.push_back({{plot.left, y, plot.right, y + 1}, kGridRgb});
    geometry.texts.push_back({{frame.left, y - line / 2, plot.left - margin, y - line / 2 + line},
                              AxisText(fps, scale.step),
                              TextAlign::kRight});
  }
  geometry.boxes.push_back({{plot.left, plot.top, plot.left + 1, plot.bottom + 1}, kIntervalRgb});

  const std::size_t n = chart.entries.size();
  if (n == 0) return geometry;
  const int slot = std::max(plot.Width() / static_cast<int>(n), 1);
  const int radius = std::clamp(line / 4, 2, 5);
  // Where each entry stands across the plot: its slot's middle, or its place on the scale with half
  // a slot kept free at either end for its label.
  std::vector<int> xs;
  double x_low = chart.entries.front().x, x_high = x_low;
  for (const PlanChartEntry& entry : chart.entries) {
    x_low = std::min(x_low, entry.x);
    x_high = std::max(x_high, entry.x);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!chart.against_setting || x_high <= x_low) {
      xs.push_back(plot.left + slot * static_cast<int>(i) + slot / 2);
      continue;
    }
    const double share = (chart.entries[i].x - x_low) / (x_high - x_low);
    xs.push_back(plot.left + slot / 2 + static_cast<int>(std::lround(share * (plot.Width() - slot))));
  }
  const int bar_half = std::max(slot * 3 / 10, 1);
  if (chart.against_setting) {
    // The line through the means, in the order of the scale.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return chart.entries[a].x < chart.entries[b].x; });
    for (std::size_t k = 1; k < n; ++k) {
      const PlanChartEntry &from = chart.entries[order[k - 1]], &to = chart.entries[order[k]];
      if (!from.mean || !to.mean) continue;
      geometry.segments.push_back(
          {xs[order[k - 1]], YOf(*from.mean, scale, plot), xs[order[k]], YOf(*to.mean, scale, plot), kPlanMeanRgb});
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const PlanChartEntry& entry = chart.entries[i];
    const int x = xs[i];
    if (entry.mean && !chart.against_setting) {
      geometry.boxes.push_back(
          {{x - bar_half, YOf(*entry.mean, scale, plot), x + bar_half + 1, plot.bottom}, kPlanBarRgb});
      geometry.boxes.push_back(
          {{x - bar_half, YOf(*entry.mean, scale, plot) - 1, x + bar_half + 1, YOf(*entry.mean, scale, plot) + 1},
           kPlanMeanRgb});
    }
    if (entry.low && entry.high) {
      AddInterval(geometry, x, YOf(*entry.high, scale, plot), YOf(*entry.low, scale, plot), radius * 2);
    }
    if (entry.mean && chart.against_setting) {
      geometry.dots.push_back({x, YOf(*entry.mean, scale, plot), radius + 2, kPlanMeanRgb});
    }
    geometry.texts.push_back(
        {{x - slot / 2, labels_top, x + slot / 2, labels_top + line}, entry.label, TextAlign::kCenter});
  }
  for (std::size_t i = 0; i < n; ++i) {
    AddRuns(geometry, chart.entries[i], xs[i], chart.against_setting ? radius * 6 : bar_half, radius, scale);
  }
  return geometry;
}

}  // namespace vantrel::results_app
