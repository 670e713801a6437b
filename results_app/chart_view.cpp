#include "results_app/chart_view.h"

#include <algorithm>
#include <iterator>

#include "platform/error.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace vantrel::results_app {
namespace {

using platform::win32::BitmapHandle;
using platform::win32::BrushHandle;
using platform::win32::FontHandle;
using platform::win32::MemoryDc;
using platform::win32::SelectedObject;

RECT ToRect(const Box& box) { return RECT{box.left, box.top, box.right, box.bottom}; }

COLORREF SeriesColor(std::size_t series) { return ColorOf(SeriesRgb(series)); }

COLORREF BandColor(std::size_t series) { return ColorOf(BandRgb(series)); }

void FillBox(HDC dc, const Box& box, COLORREF color) {
  const BrushHandle brush(CreateSolidBrush(color));
  RECT rect = ToRect(box);
  FillRect(dc, &rect, brush.get());
}

void DrawPlacedText(HDC dc, const PlacedText& text) {
  RECT rect = ToRect(text.box);
  // DT_VCENTER works only on a single line, so wrapped text starts at the top of its box.
  // DT_NOPREFIX shows an ampersand as it is.
  UINT format = (text.wraps ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER) | DT_NOPREFIX | DT_END_ELLIPSIS;
  if (text.align == TextAlign::kCenter) format |= DT_CENTER;
  if (text.align == TextAlign::kRight) format |= DT_RIGHT;
  const std::wstring wide = platform::win32::Utf16Replacing(text.text);
  DrawTextW(dc, wide.c_str(), -1, &rect, format);
}

int TextHeight(HDC dc) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight > 0 ? metrics.tmHeight : 13;
}

void FillDot(HDC dc, int x, int y, int radius, COLORREF color) {
  const BrushHandle brush(CreateSolidBrush(color));
  const platform::win32::PenHandle pen(CreatePen(PS_SOLID, 1, color));
  const SelectedObject brush_in(dc, brush.get());
  const SelectedObject pen_in(dc, pen.get());
  Ellipse(dc, x - radius, y - radius, x + radius + 1, y + radius + 1);
}

// Grid lines behind the bands, the bands behind their mean lines and edges, the points on top.
void DrawSpreadChart(HDC dc, const SpreadGeometry& geometry) {
  const Box& plot = geometry.plot;
  for (const FpsGridLine& line : geometry.grid) {
    FillBox(dc, Box{plot.left, line.y, plot.right, line.y + 1}, ColorOf(kGridRgb));
  }
  FillBox(dc, Box{plot.left, plot.top, plot.left + 1, plot.bottom + 1}, GetSysColor(COLOR_WINDOWTEXT));
  for (const PlacedSpread& spread : geometry.spreads) {
    const COLORREF color = SeriesColor(spread.series);
    if (spread.band_bottom > spread.band_top) {
      FillBox(dc, Box{spread.left, spread.band_top, spread.right, spread.band_bottom + 1}, BandColor(spread.series));
      FillBox(dc, Box{spread.left, spread.band_top, spread.right, spread.band_top + 1}, color);
      FillBox(dc, Box{spread.left, spread.band_bottom, spread.right, spread.band_bottom + 1}, color);
    }
    FillBox(dc, Box{spread.left, spread.mean_y - 1, spread.right, spread.mean_y + 1}, color);
  }
  for (const PlacedPoint& point : geometry.points) {
    FillDot(dc, point.x, point.y, geometry.point_radius, SeriesColor(point.series));
  }
  for (const Box& tick : geometry.ticks) FillBox(dc, tick, GetSysColor(COLOR_WINDOWTEXT));
  if (geometry.difference) {
    for (const FilledBox& filled : DifferenceBoxes(*geometry.difference))
      FillBox(dc, filled.box, ColorOf(filled.color));
  }
  for (std::size_t i = 0; i < geometry.swatches.size(); ++i) FillBox(dc, geometry.swatches[i], SeriesColor(i));
  for (const PlacedText& text : geometry.texts) DrawPlacedText(dc, text);
}

// The grid, the bars and the intervals, the line through the means, then the dots on top.
void DrawPlanChart(HDC dc, const PlanGeometry& geometry) {
  for (const FilledBox& filled : geometry.boxes) FillBox(dc, filled.box, ColorOf(filled.color));
  for (const PlacedSegment& segment : geometry.segments) {
    const platform::win32::PenHandle pen(CreatePen(PS_SOLID, 2, ColorOf(segment.color)));
    const SelectedObject pen_in(dc, pen.get());
    MoveToEx(dc, segment.x1, segment.y1, nullptr);
    LineTo(dc, segment.x2, segment.y2);
  }
  for (const PlacedDot& dot : geometry.dots) FillDot(dc, dot.x, dot.y, dot.radius, ColorOf(dot.color));
  for (const PlacedText& text : geometry.texts) DrawPlacedText(dc, text);
}

}  // namespace

void ChartView::Create(ui::Container& parent, const ui::CreateArgs& args) {
  font_ = parent.metrics().font;
  CreateWindowOf(parent, args, {.own_class = L"VantrelChartView", .ex_style = WS_EX_CLIENTEDGE});
}

void ChartView::ShowChart(BarChart chart) {
  chart_ = std::move(chart);
  spread_chart_.reset();
  plan_chart_.reset();
  message_.clear();
  Changed();
}

void ChartView::ShowSpreadChart(SpreadChart chart) {
  chart_.reset();
  spread_chart_ = std::move(chart);
  plan_chart_.reset();
  message_.clear();
  Changed();
}

void ChartView::ShowPlanChart(PlanChart chart) {
  chart_.reset();
  spread_chart_.reset();
  plan_chart_ = std::move(chart);
  message_.clear();
  Changed();
}

void ChartView::ShowMessage(std::string message) {
  chart_.reset();
  spread_chart_.reset();
  plan_chart_.reset();
  message_ = std::move(message);
  Changed();
}

Box ChartView::ClientBox(int scale) const {
  RECT client;
  GetClientRect(hwnd(), &client);
  return Box{client.left * scale, client.top * scale, client.right * scale, client.bottom * scale};
}

FontHandle ChartView::FontAt(int scale) const {
  LOGFONTW look{};
  if (scale == 1 || GetObjectW(font_, sizeof look, &look) != sizeof look) return {};
  look.lfHeight *= scale;
  return FontHandle(CreateFontIndirectW(&look));
}

int ChartView::FontHeight(HFONT font) const {
  const platform::win32::WindowDc dc(hwnd());
  const SelectedObject selected(dc.get(), font);
  return TextHeight(dc.get());
}

ChartGeometry ChartView::Geometry(int scale) const {
  if (!chart_) return {};
  const FontHandle scaled = FontAt(scale);
  return LayOutChart(*chart_, ClientBox(scale), FontHeight(scaled ? scaled.get() : font_));
}

SpreadGeometry ChartView::SpreadLayout() const {
  if (!spread_chart_) return {};
  return LayOutSpreadChart(*spread_chart_, ClientBox(), FontHeight(font_));
}

PlanGeometry ChartView::PlanLayout() const {
  if (!plan_chart_) return {};
  return LayOutPlanChart(*plan_chart_, ClientBox(), FontHeight(font_));
}

void ChartView::Changed() {
  InvalidateRect(hwnd(), nullptr, FALSE);
  if (on_change) on_change();
}

void ChartView::Draw(HDC dc) const {
  RECT client;
  GetClientRect(hwnd(), &client);
  DrawIn(dc, client, font_);
}

platform::win32::Pixels ChartView::Picture(int scale) const {
  const Box size = ClientBox(scale);
  platform::win32::Pixels pixels;
  pixels.width = std::max(size.Width(), 1);
  pixels.height = std::max(size.Height(), 1);
  pixels.stride = (static_cast<std::size_t>(pixels.width) * 3 + 3) / 4 * 4;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, pixels.width, -pixels.height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  // The screen's DC only for as long as the memory DC takes to make.
  const MemoryDc dc(CreateCompatibleDC(platform::win32::WindowDc(nullptr).get()));
  void* bits = nullptr;
  const BitmapHandle bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || bits == nullptr) throw platform::Error("Unable to draw the picture: out of memory");
  const SelectedObject selected(dc.get(), bitmap.get());
  const FontHandle scaled = FontAt(scale);
  DrawIn(dc.get(), RECT{0, 0, pixels.width, pixels.height}, scaled ? scaled.get() : font_);
  GdiFlush();
  const auto* from = static_cast<const unsigned char*>(bits);
  pixels.bytes.assign(from, from + pixels.stride * static_cast<std::size_t>(pixels.height));
  return pixels;
}

void ChartView::DrawIn(HDC dc, const RECT& client, HFONT font) const {
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  const SelectedObject font_in(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  if (while_drawing) while_drawing();
  if (spread_chart_) {
    DrawSpreadChart(dc, LayOutSpreadChart(*spread_chart_, Box{client.left, client.top, client.right, client.bottom},
                                          TextHeight(dc)));
    return;
  }
  if (plan_chart_) {
    DrawPlanChart(
        dc, LayOutPlanChart(*plan_chart_, Box{client.left, client.top, client.right, client.bottom}, TextHeight(dc)));
    return;
  }
  if (!chart_) {
    // Centred both ways: the height of the wrapped text is measured first.
    RECT rect = client;
    InflateRect(&rect, -TextHeight(dc), -TextHeight(dc));
    const std::wstring wide = platform::win32::Utf16Replacing(message_);
    RECT measured = rect;
    DrawTextW(dc, wide.c_str(), -1, &measured, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    OffsetRect(&rect, 0, std::max<LONG>(0, (rect.bottom - rect.top - (measured.bottom - measured.top)) / 2));
    DrawTextW(dc, wide.c_str(), -1, &rect, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    return;
  }
  const ChartGeometry geometry =
      LayOutChart(*chart_, Box{client.left, client.top, client.right, client.bottom}, TextHeight(dc));
  // Grid lines in a light grey behind the bars; the base line in the text's colour.
  for (const GridLine& line : geometry.grid) {
    const COLORREF color = line.percent == 0 ? GetSysColor(COLOR_WINDOWTEXT) : ColorOf(kGridRgb);
    FillBox(dc, Box{geometry.plot.left, line.y, geometry.plot.right, line.y + 1}, color);
  }
  for (const PlacedBar& bar : geometry.bars) {
    if (bar.box.Height() > 0) FillBox(dc, bar.box, SeriesColor(bar.series));
  }
  for (std::size_t i = 0; i < geometry.swatches.size(); ++i) FillBox(dc, geometry.swatches[i], SeriesColor(i));
  for (const PlacedText& text : geometry.texts) DrawPlacedText(dc, text);
}

void ChartView::Paint() {
  const platform::win32::PaintDc paint(hwnd());
  RECT client;
  GetClientRect(hwnd(), &client);
  // Drawn off the screen first, so a resize does not flicker.
  const MemoryDc buffer(CreateCompatibleDC(paint.get()));
  const BitmapHandle bitmap(CreateCompatibleBitmap(paint.get(), client.right, client.bottom));
  const SelectedObject selected(buffer.get(), bitmap.get());
  Draw(buffer.get());
  BitBlt(paint.get(), 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
}

std::optional<LRESULT> ChartView::HandleMessage(UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    // Reports the background as erased, so no blank flash comes before the finished picture.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    case WM_PRINTCLIENT: Draw(reinterpret_cast<HDC>(wparam)); return 0;
    // The whole layout depends on the size, so a resize repaints everything, not just the newly
    // uncovered strip.
    case WM_SIZE: InvalidateRect(hwnd(), nullptr, FALSE); return 0;
    default: return std::nullopt;
  }
}

}  // namespace vantrel::results_app
