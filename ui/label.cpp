#include "ui/label.h"

#include "platform/win32/wide_text.h"
#include "ui/startup_trace.h"

namespace vantrel::ui {

Label::~Label() {
  if (background_brush_ != nullptr) DeleteObject(background_brush_);
}

void Label::Create(Container& parent, const CreateArgs& args) { CreateAs(parent, args, {}, 0, false); }

void Label::Create(Container& parent, const CreateArgs& args, const Options& options) {
  CreateAs(parent, args, options, 0, false);
}

void Label::CreateAs(Container& parent, const CreateArgs& args, const Options& options, DWORD extra_style,
                     bool subclass) {
  parent_ = &parent;
  background_ = options.background;
  if (background_) background_brush_ = CreateSolidBrush(*background_);
  // Created at its text's size and in its own font: nothing to resize or redraw afterwards.
  CreateWindowOf(parent, {args.text, {args.bounds.left, args.bounds.top, 0, 0}},
                 {.system_class = L"STATIC", .style = SS_LEFT | extra_style, .subclass = subclass, .font = Font()},
                 TextSize(args.text));
}

HFONT Label::Font() const { return parent_->metrics().font; }

SIZE Label::TextSize(const std::string& text) const {
  VANTREL_TRACE_SPAN("label text measuring");
  HDC dc = MeasuringDc();
  HGDIOBJ old = SelectObject(dc, Font());
  RECT measured{0, 0, 0, 0};
  if (text.empty()) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    measured.bottom = tm.tmHeight;
  } else {
    DrawTextW(dc, platform::win32::Utf16Replacing(text).c_str(), -1, &measured, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
  }
  SelectObject(dc, old);
  return SIZE{measured.right, measured.bottom};
}

void Label::TextChanged() {
  if (parent_ == nullptr) return;
  const SIZE size = TextSize(Text());
  SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetDesignedSize(size.cx, size.cy);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

std::optional<LRESULT> Label::OnReflected(UINT message, WPARAM wparam, LPARAM) {
  if (message != WM_CTLCOLORSTATIC) return std::nullopt;
  HDC dc = reinterpret_cast<HDC>(wparam);
  SetTextColor(dc, Enabled() ? TextColor() : GetSysColor(COLOR_GRAYTEXT));
  if (background_) {
    SetBkColor(dc, *background_);
    return reinterpret_cast<LRESULT>(background_brush_);
  }
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace vantrel::ui
