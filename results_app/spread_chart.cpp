#include "results_app/spread_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "results/columns.h"
#include "results/run_axis.h"
#include "text/decimal.h"

namespace vantrel::results_app {
namespace {

// The least span of the axis: runs all alike, or one run, still stand in a range, not on an edge.
constexpr double kLeastSpanFps = 1.0;

struct Axis {
  double low = 0, high = 1, step = 0.2;
  int steps = 5;
  // Frame rates near the ends of the doubles are worked out scaled by `scale`: the grid's lines
  // are `scaled_low` and steps of `scaled_step`, scaled back.
  double scale = 1, scaled_low = 0, scaled_step = 0.2;

  // The frame rate of the grid's line `i`, from 0 at the bottom to `steps` at the top.
  double Line(int i) const {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return i == steps ? high : std::clamp((scaled_low + i * scaled_step) / scale, -kLargest, kLargest);
  }
};

// 1, 2 or 5 times a power of ten, at least `raw`.
double RoundStep(double raw) {
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double fraction = raw / power;
  return (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * power;
}

// Every point and both ends of every band, with a tenth of the span as room on either side, out to
// round steps. Frame rates are never negative: the axis stops at 0 when the values do. Whatever the
// values, the axis holds them all: frame rates near the ends of the doubles, whose span the
// arithmetic cannot hold, are worked out scaled down and the axis's ends kept to the largest double.
Axis AxisOf(const SpreadChart& chart) {
  bool any = false;
  double low = 0, high = 0;
  const auto take = [&](double value) {
    if (!std::isfinite(value)) return;
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  };
  for (const SpreadSeries& series : chart.series) {
    for (double average : series.averages) take(average);
  }
  if (!any) return {};
  // A band reaching below 0 is cut there: it says the runs vary widely, not that a frame rate can be
  // negative.
  const bool never_negative = low >= 0;
  for (const SpreadSeries& series : chart.series) {
    if (series.averages.empty()) continue;
    take(series.mean);
    if (series.band) {
      take(never_negative ? std::max(series.mean - *series.band, 0.0) : series.mean - *series.band);
      take(series.mean + *series.band);
    }
  }
  constexpr double kLargeValues = 1e300, kScaleDown = 0x1p-20;
  const double scale = std::max(std::fabs(low), std::fabs(high)) > kLargeValues ? kScaleDown : 1.0;
  low *= scale;
  high *= scale;
  // Runs all alike still stand in a range: 1 FPS, or where 1 FPS is lost in the values' own
  // rounding, a billionth of them.
  const double least_span = std::max(kLeastSpanFps * scale, std::max(std::fabs(low), std::fabs(high)) * 1e-9);
  if (high - low < least_span) {
    const double centre = low / 2 + high / 2;
    low = centre - least_span / 2;
    high = centre + least_span / 2;
  }
  const double room = (high - low) / 10;
  low -= room;
  high += room;
  if (never_negative) low = std::max(low, 0.0);
  const double step = RoundStep((high - low) / 4);
  Axis axis;
  axis.scale = scale;
  axis.scaled_step = step;
  axis.scaled_low = std::floor(low / step) * step;
  axis.steps = static_cast<int>(std::lround(std::ceil(high / step) - std::floor(low / step)));
  axis.low = axis.Line(0);
  axis.high = std::clamp((axis.scaled_low + axis.steps * step) / scale, axis.low, std::numeric_limits<double>::max());
  axis.step = std::min(step / scale, std::numeric_limits<double>::max());
  return axis;
}

// The share of the way from `low` to `high` that `value` stands at, in halves so that no difference
// of two doubles overflows.
double ShareOf(double value, double low, double high) { return (value / 2 - low / 2) / (high / 2 - low / 2); }

// The place of `fps` between the plot's bottom and top, kept inside it.
int YOf(double fps, const Axis& axis, const Box& plot) {
  double share = ShareOf(fps, axis.low, axis.high);
  if (std::isnan(share)) share = 0;
  share = std::clamp(share, 0.0, 1.0);
  return plot.bottom - static_cast<int>(std::lround(share * plot.Height()));
}

// Whole frame rates, or tenths on a fine axis; values too large to write out are written with as
// many digits as the step tells apart.
std::string AxisText(double fps, double step) {
  char text[64];
  if (std::fabs(fps) >= text::kLongestFixed) {
    const int digits = static_cast<int>(std::floor(std::log10(std::fabs(fps))) - std::floor(std::log10(step)));
    std::snprintf(text, sizeof text, "%.*e", std::clamp(digits, 0, 15), fps);
  } else {
    std::snprintf(text, sizeof text, step >= 1 ? "%.0f" : "%.1f", fps);
  }
  return text;
}

// "+2 %", "-0.5 %": a place on the difference's scale.
std::string PercentMark(double percent) {
  std::string text = text::DecimalText(percent, 1, text::Sign::kAlways);
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text + " %";
}

// The strip at `top`, across the plot's width: its caption, then the scale from -reach to +reach
// percent, reach taking in the interval and the margin with some room, then the margin's and the
// interval's ends in numbers under the scale.
PlacedDifference PlaceDifference(const DifferenceStrip& strip, const Box& plot, int top, int line,
                                 std::vector<PlacedText>& texts) {
  texts.push_back({{plot.left, top, plot.right, top + line}, strip.caption, TextAlign::kCenter});
  const auto finite = [](double value) { return std::isfinite(value) ? std::fabs(value) : 0.0; };
  const double reach = std::max({finite(strip.low), finite(strip.high), std::fabs(strip.margin), 0.1}) * 1.2;
  const Box scale{plot.left, top + line, plot.right, top + 2 * line};
  const auto x_of = [&](double percent) {
    const double share = std::clamp((percent + reach) / (2 * reach), 0.0, 1.0);
    return scale.left + static_cast<int>(std::lround(share * (scale.right - scale.left)));
  };
  PlacedDifference placed;
  placed.scale = scale;
  placed.band = {x_of(-strip.margin), scale.top, x_of(strip.margin), scale.bottom};
  placed.zero_x = x_of(0);
  placed.low_x = x_of(std::isfinite(strip.low) ? strip.low : -reach);
  placed.high_x = x_of(std::isfinite(strip.high) ? strip.high : reach);
  placed.estimate_x = x_of(strip.estimate);
  placed.y = (scale.top + scale.bottom) / 2;
  const int numbers = scale.bottom, half = line * 2;
  // The margin's numbers where they stand clear of the 0 between them; the caption names it anyway.
  if (x_of(strip.margin) - placed.zero_x >= 2 * half) {
    for (const double mark : {-strip.margin, strip.margin}) {
      const int x = x_of(mark);
      texts.push_back({{x - half, numbers, x + half, numbers + line}, PercentMark(mark), TextAlign::kCenter});
    }
  }
  texts.push_back({{placed.zero_x - half, numbers, placed.zero_x + half, numbers + line}, "0", TextAlign::kCenter});
  return placed;
}

// A text's width at the layout's guess of half a line's height a letter, with half a letter's gap
// either side.
int TextWidth(const std::string& text, int line) { return static_cast<int>(text.size() + 1) * line / 2; }

// One series' part of the plot across: its points take the middle four fifths of it, evenly
// spread, and the run axis numbers those that fit.
struct Part {
  int left = 0, right = 0;
  int inner_left = 0, inner_right = 0;
  std::size_t runs = 0;
  std::vector<results::RunTick> ticks;

  int XOf(std::size_t run) const {
    const long long inner = inner_right - inner_left;
    return inner_left + static_cast<int>(inner * static_cast<long long>(2 * run + 1) /
                                         static_cast<long long>(2 * std::max<std::size_t>(runs, 1)));
  }
};

Part PartOf(const SpreadSeries& series, const Box& across, std::size_t s, std::size_t parts, int line) {
  Part part;
  part.left = across.left + static_cast<int>(static_cast<long long>(across.Width()) * s / parts);
  part.right = across.left + static_cast<int>(static_cast<long long>(across.Width()) * (s + 1) / parts);
  const int gap = (part.right - part.left) / 10;
  part.inner_left = part.left + gap;
  part.inner_right = part.inner_left + std::max(part.right - part.left - 2 * gap, 1);
  part.runs = series.averages.size();
  if (part.runs > 0 && series.times.size() == part.runs) {
    const double spacing = static_cast<double>(part.inner_right - part.inner_left) / static_cast<double>(part.runs);
    part.ticks = results::RunTicks(series.times, spacing, line / 2.0);
  }
  return part;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Each point's value above it, or under it, where it stays inside the plot clear of every other
// point and of the values placed before; in both series alike. The points stand left to right
// (series by series, each in its part), so only the points near a value's box are looked at, the
// nearest first, and only the values placed last: a series of thousands of runs is laid out at
// every paint.
void PlaceValues(const SpreadChart& chart, SpreadGeometry& geometry, int line) {
  const Box& plot = geometry.plot;
  const int radius = geometry.point_radius;
  const std::vector<PlacedPoint>& points = geometry.points;
  const auto dot_clear = [&](const Box& box, std::size_t at) {
    const PlacedPoint& dot = points[at];
    return !Overlap(box, {dot.x - radius, dot.y - radius, dot.x + radius + 1, dot.y + radius + 1});
  };
  std::vector<Box> values;
  int widest = 0;
  const auto clear = [&](const Box& box, std::size_t own) {
    if (box.left < plot.left || box.right > plot.right || box.top < plot.top || box.bottom > plot.bottom) return false;
    for (std::size_t at = own; at-- > 0 && points[at].x + radius >= box.left;) {
      if (!dot_clear(box, at)) return false;
    }
    for (std::size_t at = own + 1; at < points.size() && points[at].x - radius < box.right; ++at) {
      if (!dot_clear(box, at)) return false;
    }
    for (auto value = values.rbegin(); value != values.rend() && value->left + widest > box.left; ++value) {
      if (Overlap(box, *value)) return false;
    }
    return true;
  };
  for (std::size_t p = 0; p < points.size(); ++p) {
    const PlacedPoint& point = points[p];
    const std::string value = text::DecimalText(chart.series[point.series].averages[point.run]);
    const int half = TextWidth(value, line) / 2;
    const Box above{point.x - half, point.y - radius - 1 - line, point.x + half, point.y - radius - 1};
    const Box below{point.x - half, point.y + radius + 1, point.x + half, point.y + radius + 1 + line};
    for (const Box& box : {above, below}) {
      if (!clear(box, p)) continue;
      values.push_back(box);
      widest = std::max(widest, box.Width());
      geometry.texts.push_back({box, value, TextAlign::kCenter});
      break;
    }
  }
}

}  // namespace

std::vector<FilledBox> DifferenceBoxes(const PlacedDifference& d) {
  const int cap = std::max((d.scale.bottom - d.scale.top) / 4, 2);
  return {{d.band, kMarginBandRgb},
          {{d.zero_x, d.scale.top, d.zero_x + 1, d.scale.bottom}, kIntervalRgb},
          {{d.low_x, d.y - 1, d.high_x + 1, d.y + 1}, kIntervalRgb},
          {{d.low_x, d.y - cap, d.low_x + 1, d.y + cap}, kIntervalRgb},
          {{d.high_x, d.y - cap, d.high_x + 1, d.y + cap}, kIntervalRgb},
          {{d.estimate_x - 2, d.y - 3, d.estimate_x + 3, d.y + 3}, kIntervalRgb}};
}

SpreadGeometry LayOutSpreadChart(const SpreadChart& chart, const Box& area, int text_height) {
  SpreadGeometry geometry;
  const ChartFrame frame = PlaceTitles(chart.title_lines, area, text_height, geometry.texts);
  const int line = frame.line, margin = frame.margin, left = frame.left, right = frame.right;
  const int width = right - left;
  int top = frame.top, bottom = frame.bottom;
  if (chart.series.size() > 1) {
    // One line each: a legend names the whole series, which takes most of the width.
    for (const SpreadSeries& series : chart.series) {
      geometry.swatches.push_back({left, top + 2, left + line - 4, top + line - 2});
      geometry.texts.push_back({{left + line, top, right, top + line}, series.legend, TextAlign::kLeft});
      top += line;
    }
  }
  // The words from the bottom up; a line too long for the width (at half the text's height per
  // letter, a generous guess) gets a second line to wrap into.
  std::vector<PlacedText> words;
  for (auto it = chart.words.rbegin(); it != chart.words.rend(); ++it) {
    const bool wraps = static_cast<long long>(it->size()) * line / 2 > width;
    const int height = line * (wraps ? 2 : 1);
    words.insert(words.begin(), PlacedText{{left, bottom - height, right, bottom}, *it, TextAlign::kLeft, wraps});
    bottom -= height;
  }
  if (!words.empty()) bottom -= margin / 2;
  if (chart.difference) {
    // Its caption, its scale and the scale's numbers, a line each, under the plot's labels.
    bottom -= 3 * line;
    geometry.difference = PlaceDifference(*chart.difference, frame.Plot(0, 1), bottom, line, geometry.texts);
    bottom -= margin / 2;
  }
  const int label_top = bottom - line;

  // Where each series' part and its points stand across: the plot's sides do not depend on its
  // height, and the run axis's rows under it depend on how far apart the points stand.
  const Box across = frame.Plot(0, 1);
  const std::size_t parts = chart.series.size();
  std::vector<Part> placed_parts;
  bool dated = false;
  for (std::size_t s = 0; s < parts; ++s) {
    Part part = PartOf(chart.series[s], across, s, parts, line);
    for (const results::RunTick& tick : part.ticks) dated = dated || !tick.date.empty();
    placed_parts.push_back(std::move(part));
  }
  const bool numbered =
      std::any_of(placed_parts.begin(), placed_parts.end(), [](const Part& part) { return !part.ticks.empty(); });
  const int axis_rows = !numbered ? 0 : dated ? 2 : 1;
  const int tick_length = std::max(line / 4, 2);  // the numbers stand under the ticks

  // Room above the plot for the top axis number's upper half, and under it for the run axis.
  const Box plot = frame.Plot(top + line / 2 + margin / 2, label_top - margin / 2 - axis_rows * line - tick_length);
  geometry.plot = plot;
  const Axis axis = AxisOf(chart);
  geometry.axis_low = axis.low;
  geometry.axis_high = axis.high;

  for (int i = 0; i <= axis.steps; ++i) {
    const double fps = axis.Line(i);
    const int y = YOf(fps, axis, plot);
    geometry.grid.push_back({y, fps});
    geometry.texts.push_back(
        {{left, y - line / 2, plot.left - margin, y - line / 2 + line}, AxisText(fps, axis.step), TextAlign::kRight});
  }

  const int radius = std::clamp(line / 4, 2, 5);
  geometry.point_radius = radius;
  for (std::size_t s = 0; s < parts; ++s) {
    const SpreadSeries& series = chart.series[s];
    const Part& part = placed_parts[s];
    PlacedSpread spread{s, part.inner_left, part.inner_right, YOf(series.mean, axis, plot), 0, 0};
    spread.band_top = spread.band_bottom = spread.mean_y;
    if (series.band && std::isfinite(*series.band)) {
      spread.band_top = YOf(series.mean + *series.band, axis, plot);
      spread.band_bottom = YOf(series.mean - *series.band, axis, plot);
    }
    if (!series.averages.empty()) geometry.spreads.push_back(spread);
    for (std::size_t r = 0; r < series.averages.size(); ++r) {
      geometry.points.push_back({part.XOf(r), YOf(series.averages[r], axis, plot), s, r});
    }
    for (const results::RunTick& tick : part.ticks) {
      const int x = part.XOf(tick.run);
      geometry.ticks.push_back({x, plot.bottom, x + 1, plot.bottom + tick_length});
      const int number_half = TextWidth(tick.number, line) / 2;
      geometry.texts.push_back(
          {{x - number_half, plot.bottom + tick_length, x + number_half, plot.bottom + tick_length + line},
           tick.number,
           TextAlign::kCenter});
      if (tick.date.empty()) continue;
      const int date_half = TextWidth(tick.date, line) / 2;
      geometry.texts.push_back(
          {{x - date_half, plot.bottom + tick_length + line, x + date_half, plot.bottom + tick_length + 2 * line},
           tick.date,
           TextAlign::kCenter});
    }
    geometry.texts.push_back({{part.left, label_top, part.right, label_top + line}, series.label, TextAlign::kCenter});
  }
  PlaceValues(chart, geometry, line);
  geometry.texts.insert(geometry.texts.end(), words.begin(), words.end());
  return geometry;
}

}  // namespace vantrel::results_app
