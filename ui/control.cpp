#include "ui/control.h"

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "text/ascii.h"
#include "ui/startup_trace.h"

namespace vantrel::ui {
// "R&&D &Log" gives 'l': the pair is skipped whole, then the single "&" before "L" counts. A "&"
// at the very end has no letter after it and is not looked at.
char MnemonicOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return text::Lower(caption[i + 1]);
    ++i;  // "&&" shows one "&"
  }
  return 0;
}

HDC MeasuringDc() {
  static const platform::win32::MemoryDc dc(CreateCompatibleDC(nullptr));
  return dc.get();
}

std::string Control::Text() const {
  // One more for the terminator. The reported length may exceed the real one, so the count
  // GetWindowTextW returns decides the final size.
  std::wstring text(GetWindowTextLengthW(hwnd()) + 1, L'\0');
  text.resize(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size())));
  return platform::win32::Utf8(text);
}

void Control::SetText(const std::string& text) {
  SetWindowTextW(hwnd(), platform::win32::Utf16Replacing(text).c_str());
  TextChanged();
}

caption_room::Box Control::RoomBox() const {
  const RECT& d = designed_;
  return {d.left, d.top, d.right + grown_by_, d.bottom};
}

caption_room::Piece Control::CaptionRoomPiece() const {
  return {RoomBox(), Covers(), CaptionWidth(), placed_by_window_};
}

void Control::MoveTo(const RECT& pixels) {
  if (EqualRect(&placed_, &pixels)) return;
  placed_ = pixels;
  SetWindowPos(hwnd(), nullptr, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::SetDesignedSize(int width, int height) {
  placed_.right = placed_.left + width;
  placed_.bottom = placed_.top + height;
  // A control its window places keeps an empty designed place; only its present size is noted.
  if (placed_by_window_) return;
  designed_.right = designed_.left + width;
  designed_.bottom = designed_.top + height;
}

int Control::TextWidth(const std::string& text, HFONT font) const {
  HDC dc = MeasuringDc();
  const platform::win32::SelectedObject selected(dc, font);
  RECT measured{0, 0, 0, 0};
  DrawTextW(dc, platform::win32::Utf16Replacing(text).c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
  return measured.right;
}

bool Control::HasFocus() const {
  HWND focus = GetFocus();
  return focus != nullptr && (focus == hwnd() || IsChild(hwnd(), focus));
}

RECT Control::BoundsInParent() const {
  RECT rect;
  GetWindowRect(hwnd(), &rect);
  // A RECT is laid out as two points, hence the count of 2.
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd()), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool Control::OnMnemonic(char) { return false; }

void Control::CreateWindowOf(Container& parent, const CreateArgs& args, const WindowKind& kind,
                             std::optional<SIZE> size) {
  const Metrics& metrics = parent.metrics();
  RECT rect = ScaledRect(metrics, args.bounds);
  // A size given in pixels replaces only the scaled width and height; the corner still comes from
  // the bounds.
  if (size) {
    rect.right = rect.left + size->cx;
    rect.bottom = rect.top + size->cy;
  }
  const DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
  if (kind.own_class != nullptr) {
    CreateOwn(kind.own_class, args.text, style, kind.ex_style, rect, parent.container_hwnd());
  } else {
    VANTREL_TRACE_SPAN("window creation, system controls");
    HWND created = CreateWindowExW(kind.ex_style, kind.system_class, platform::win32::Utf16Replacing(args.text).c_str(),
                                   style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                   parent.container_hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (kind.subclass)
      Subclass(created);
    else
      Attach(created);
  }
  SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(kind.font ? kind.font : metrics.font), FALSE);
  const Bounds& b = args.bounds;
  placed_by_window_ = b.left == 0 && b.top == 0 && b.width == 0 && b.height == 0;
  // Read back only after WM_SETFONT, because the font decides a drop-down list's field height. The
  // rectangle asked for has the height of the opened list instead.
  placed_ = kind.sizes_itself ? BoundsInParent() : rect;
  designed_ = placed_by_window_ ? RECT{} : placed_;
  // Comes last, when window, font and place are set. A Form stores the control's address, so the
  // control must not move in memory while the form uses it.
  parent.Adopt(*this);
}

}  // namespace vantrel::ui
