#pragma once
// The area under the lists that draws a bar chart, a series' spread chart, or a message in its place.
#include <optional>
#include <string>

#include "results_app/bar_chart.h"
#include "results_app/spread_chart.h"
#include "ui/control.h"

namespace vantrel::results_app {

// The bars' colours, series by series; the last one serves any further series.
inline constexpr COLORREF kSeriesColors[] = {RGB(0x2f, 0x6d, 0xb5), RGB(0xe0, 0x7b, 0x1f)};
// A series' band of one standard deviation either side of its mean: its colour, a quarter strong
// on white, so that the points and the mean line stand out on it.
inline constexpr COLORREF kBandColors[] = {RGB(0xcb, 0xdb, 0xed), RGB(0xf7, 0xde, 0xc7)};

class ChartView : public ui::Control {
 public:
  void Create(ui::Container& parent, const ui::CreateArgs& args);

  void ShowChart(BarChart chart);
  void ShowSpreadChart(SpreadChart chart);
  void ShowMessage(std::string message);

  const std::optional<BarChart>& chart() const { return chart_; }
  const std::optional<SpreadChart>& spread_chart() const { return spread_chart_; }
  const std::string& message() const { return message_; }
  // Where the chart's parts stand in the view's present size.
  ChartGeometry Geometry() const;
  SpreadGeometry SpreadLayout() const;
  // Draws what the view shows into `dc`, the view's size.
  void Draw(HDC dc) const;

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint();
  Box ClientBox() const;
  int FontHeight() const;

  std::optional<BarChart> chart_;
  std::optional<SpreadChart> spread_chart_;
  std::string message_;
  HFONT font_ = nullptr;
};

}  // namespace vantrel::results_app
