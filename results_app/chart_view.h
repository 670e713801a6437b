#pragma once
// The area under the lists that draws a bar chart, a series' spread chart, or a message in its place.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "results_app/bar_chart.h"
#include "results_app/chart_colors.h"
#include "results_app/plan_chart.h"
#include "results_app/spread_chart.h"
#include "platform/win32/handles.h"
#include "platform/win32/png_encoder.h"
#include "ui/control.h"

namespace vantrel::results_app {

constexpr COLORREF ColorOf(Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }
inline constexpr COLORREF kSeriesColors[] = {ColorOf(kSeriesRgb[0]), ColorOf(kSeriesRgb[1])};
inline constexpr COLORREF kBandColors[] = {ColorOf(kBandRgb[0]), ColorOf(kBandRgb[1])};

class ChartView : public ui::Control {
 public:
  void Create(ui::Container& parent, const ui::CreateArgs& args);

  void ShowChart(BarChart chart);
  void ShowSpreadChart(SpreadChart chart);
  void ShowPlanChart(PlanChart chart);
  void ShowMessage(std::string message);

  const std::optional<BarChart>& chart() const { return chart_; }
  const std::optional<SpreadChart>& spread_chart() const { return spread_chart_; }
  const std::optional<PlanChart>& plan_chart() const { return plan_chart_; }
  const std::string& message() const { return message_; }
  // Where the chart's parts stand in the view's present size, or in a picture `scale` times it.
  ChartGeometry Geometry(int scale = 1) const;
  SpreadGeometry SpreadLayout() const;
  PlanGeometry PlanLayout() const;
  // Draws what the view shows into `dc`, the view's size.
  void Draw(HDC dc) const;
  // A chart of either kind is shown, not a message.
  bool ShowsChart() const { return chart_ || spread_chart_ || plan_chart_; }
  // What the view shows as drawn, at its size times `scale`, its text as well: laid out anew for
  // the larger size, never stretched; under it a band of `caption`'s lines, when there are any.
  platform::win32::Pixels Picture(int scale, const std::vector<std::string>& caption = {}) const;

  // Called whenever what the view shows changes.
  std::function<void()> on_change;
  // Called as each drawing starts, its DC and font in use: where a test makes a drawing fail.
  std::function<void()> while_drawing;

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint();
  void DrawIn(HDC dc, const RECT& client, HFONT font) const;
  void Changed();
  Box ClientBox(int scale = 1) const;
  // The window's font, its height times `scale`, as a font of its own; none for 1 (or when none
  // can be made): the window's font itself is then used.
  platform::win32::FontHandle FontAt(int scale) const;
  int FontHeight(HFONT font) const;

  std::optional<BarChart> chart_;
  std::optional<SpreadChart> spread_chart_;
  std::optional<PlanChart> plan_chart_;
  std::string message_;
  HFONT font_ = nullptr;
};

}  // namespace vantrel::results_app
