#include "results_app/picture_caption.h"

#include <algorithm>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "results_app/chart_colors.h"

namespace vantrel::results_app {
namespace {

using platform::win32::FontHandle;
using platform::win32::SelectedObject;

constexpr UINT kFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;

int LineHeight(HDC dc) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return std::max<int>(metrics.tmHeight, 1);
}

// The headline's font: the picture's, in bold.
FontHandle BoldOf(HFONT font) {
  LOGFONTW look{};
  if (GetObjectW(font, sizeof look, &look) != sizeof look) return {};
  look.lfWeight = FW_BOLD;
  return FontHandle(CreateFontIndirectW(&look));
}

// Measures (`draw` false) or draws every line from `top`, the headline in bold; returns the bottom.
int Lines(HDC dc, HFONT font, const std::vector<std::string>& lines, int left, int right, int top, bool draw) {
  const FontHandle bold = BoldOf(font);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SelectedObject font_in(dc, i == 0 && bold ? bold.get() : font);
    const std::wstring wide = platform::win32::Utf16Replacing(lines[i]);
    RECT rect{left, top, right, top};
    DrawTextW(dc, wide.c_str(), -1, &rect, kFormat | DT_CALCRECT);
    rect.right = right;  // DT_CALCRECT may narrow it; the text is drawn left-aligned anyway
    if (draw) DrawTextW(dc, wide.c_str(), -1, &rect, kFormat);
    top = std::max<int>(rect.bottom, top + LineHeight(dc));
  }
  return top;
}

// The chart's own margins: half a line and two pixels.
int MarginOf(HDC dc, HFONT font) {
  const SelectedObject font_in(dc, font);
  return LineHeight(dc) / 2 + 2;
}

}  // namespace

int CaptionHeight(HDC dc, HFONT font, const std::vector<std::string>& lines, int width) {
  if (lines.empty()) return 0;
  const int margin = MarginOf(dc, font);
  const int right = std::max(width - margin, margin + 1);
  return Lines(dc, font, lines, margin, right, margin, false) + margin;
}

void DrawCaption(HDC dc, HFONT font, const std::vector<std::string>& lines, const RECT& band) {
  if (lines.empty()) return;
  RECT fill = band;
  FillRect(dc, &fill, GetSysColorBrush(COLOR_WINDOW));
  // A rule that sets the words apart from the chart above them.
  const platform::win32::BrushHandle rule(CreateSolidBrush(RGB(kGridRgb.red, kGridRgb.green, kGridRgb.blue)));
  RECT line{band.left, band.top, band.right, band.top + 1};
  FillRect(dc, &line, rule.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const int margin = MarginOf(dc, font);
  Lines(dc, font, lines, band.left + margin, std::max<int>(band.right - margin, band.left + margin + 1),
        band.top + margin, true);
}

}  // namespace vantrel::results_app
