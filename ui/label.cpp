#include "ui/label.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/win32/wide_text.h"
#include "ui/startup_trace.h"

namespace vantrel::ui {
namespace {

// The text's lines as DrawText breaks them: at CR, LF, CR LF or LF CR.
std::vector<std::wstring_view> Lines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != L'\r' && text[at] != L'\n') continue;
    lines.push_back(text.substr(start, at - start));
    if (at + 1 < text.size() && (text[at + 1] == L'\r' || text[at + 1] == L'\n') && text[at + 1] != text[at]) ++at;
    start = at + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

void Label::Create(Container& parent, const CreateArgs& args) { CreateAs(parent, args, {}, 0); }

void Label::Create(Container& parent, const CreateArgs& args, const Options& options) {
  CreateAs(parent, args, options, 0);
}

void Label::CreateAs(Container& parent, const CreateArgs& args, const Options& options, DWORD extra_style) {
  parent_ = &parent;
  background_ = options.background;
  if (background_) background_brush_.reset(CreateSolidBrush(*background_));
  // Created at its text's size and in its own font: nothing to resize or redraw afterwards.
  CreateWindowOf(parent, {args.text, {args.bounds.left, args.bounds.top, 0, 0}},
                 {.system_class = L"STATIC", .style = SS_LEFT | extra_style, .subclass = true, .font = Font()},
                 TextSize(args.text));
}

HFONT Label::Font() const { return parent_->metrics().font; }

SIZE Label::TextSize(const std::string& text) const {
  VANTREL_TRACE_SPAN("label text measuring");
  HDC dc = MeasuringDc();
  const platform::win32::SelectedObject font(dc, Font());
  RECT measured{0, 0, 0, 0};
  if (text.empty()) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    measured.bottom = tm.tmHeight;
  } else {
    DrawTextW(dc, platform::win32::Utf16Replacing(text).c_str(), -1, &measured, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
  }
  return SIZE{measured.right, measured.bottom};
}

void Label::TextChanged() {
  if (parent_ == nullptr) return;
  // The window's layout is done: a longer text may not push anything, so it gets the room there is
  // from the label's place to its parent's edges, and what does not fit is cut.
  const SIZE text = TextSize(Text());
  const RECT place = BoundsInParent();
  RECT room;
  GetClientRect(GetParent(hwnd()), &room);
  const SIZE size{std::clamp(room.right - place.left, LONG{0}, text.cx),
                  std::clamp(room.bottom - place.top, LONG{0}, text.cy)};
  cut_ = size.cx < text.cx || size.cy < text.cy;
  SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetDesignedSize(size.cx, size.cy);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

std::optional<LRESULT> Label::HandleMessage(UINT message, WPARAM wparam, LPARAM) {
  // The system's static control clips a cut line without a sign of it (and with an ellipsis
  // style, Wine draws one line only).
  if (!cut_) return std::nullopt;
  if (message == WM_PAINT) {
    const platform::win32::PaintDc paint(hwnd());
    PaintCut(paint.get());
    return 0;
  }
  if (message == WM_PRINTCLIENT) {
    PaintCut(reinterpret_cast<HDC>(wparam));
    return 0;
  }
  return std::nullopt;
}

void Label::PaintCut(HDC dc) {
  RECT box;
  GetClientRect(hwnd(), &box);
  // The colours and background its parent gives, as the system's own painting asks for them.
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      GetParent(hwnd()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd())));
  if (brush != nullptr) FillRect(dc, &box, brush);
  SetBkMode(dc, TRANSPARENT);
  const platform::win32::SelectedObject font(dc, Font());
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  const std::wstring text = platform::win32::Utf16Replacing(Text());
  RECT line = box;
  for (const std::wstring_view each : Lines(text)) {
    if (line.top >= box.bottom) break;
    line.bottom = line.top + tm.tmHeight;
    DrawTextW(dc, each.data(), static_cast<int>(each.size()), &line,
              DT_SINGLELINE | DT_LEFT | DT_EXPANDTABS | DT_END_ELLIPSIS);
    line.top = line.bottom;
  }
}

std::optional<LRESULT> Label::OnReflected(UINT message, WPARAM wparam, LPARAM) {
  if (message != WM_CTLCOLORSTATIC) return std::nullopt;
  HDC dc = reinterpret_cast<HDC>(wparam);
  SetTextColor(dc, Enabled() ? TextColor() : GetSysColor(COLOR_GRAYTEXT));
  if (background_) {
    SetBkColor(dc, *background_);
    return reinterpret_cast<LRESULT>(background_brush_.get());
  }
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace vantrel::ui
