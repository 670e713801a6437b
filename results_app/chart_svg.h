#pragma once
// A chart as an SVG picture drawn from the same places the window draws it at, for a page that
// holds it inline: no script, no font or file of its own, only the browser's sans-serif.
#include <string>

#include "results_app/bar_chart.h"
#include "results_app/plan_chart.h"
#include "results_app/spread_chart.h"

namespace vantrel::results_app {

// The size a report's chart is laid out at, and its text's line height (pixels of the page).
// Large enough that the labels under either half of a comparison stand whole in a legible font.
inline constexpr Box kReportChartArea{0, 0, 1040, 600};
inline constexpr int kReportTextHeight = 20;

// An <svg> element of `area`'s size.
std::string BarChartSvg(const BarChart& chart, const Box& area, int text_height);
std::string SpreadChartSvg(const SpreadChart& chart, const Box& area, int text_height);
std::string PlanChartSvg(const PlanChart& chart, const Box& area, int text_height);
// One placed text as the <text> elements of its lines.
std::string TextSvg(const PlacedText& text, int text_height);

}  // namespace vantrel::results_app
