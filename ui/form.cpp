#include "ui/form.h"

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "text/ascii.h"
#include "ui/startup_trace.h"

namespace vantrel::ui {
namespace {

WindowFont& ChosenFont() {
  static WindowFont font;
  return font;
}

HFONT CreateWindowFont(int height, int width, const std::string& face) {
  return CreateFontW(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     platform::win32::Utf16Replacing(face).c_str());
}

// The chosen font at the screen's pixels per inch, made into `font`.
Metrics WindowFontMetrics(platform::win32::FontHandle& font) {
  VANTREL_TRACE_SPAN("font and metric queries");
  const WindowFont& chosen = ChosenFont();
  const platform::win32::WindowDc screen(nullptr);
  const int height = -MulDiv(chosen.points, GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
  font.reset(CreateWindowFont(height, 0, chosen.face));
  Metrics metrics;
  TEXTMETRICW tm{};
  {
    const platform::win32::SelectedObject selected(screen.get(), font.get());
    GetTextMetricsW(screen.get(), &tm);
  }
  if (tm.tmHeight > 0) metrics.text_height = tm.tmHeight;
  if (chosen.width_percent != 100) {
    // Narrower letters of the same height: the layout's scale stays the same.
    font.reset(CreateWindowFont(height, std::max<int>(1, tm.tmAveCharWidth * chosen.width_percent / 100), chosen.face));
  }
  metrics.font = font.get();
  return metrics;
}

}  // namespace

void UseWindowFont(const WindowFont& font) { ChosenFont() = font; }

bool SystemAnimation(HWND window, DWORD milliseconds, DWORD flags) {
  return AnimateWindow(window, milliseconds, flags) != FALSE;
}

Form::~Form() { Destroy(); }

void Form::Create(const Frame& args) {
  metrics_ = WindowFontMetrics(font_);
  designed_client_width_ = metrics_.Scale(args.client_width);
  RECT outer{0, 0, designed_client_width_, metrics_.Scale(args.client_height)};
  AdjustWindowRectEx(&outer, args.style, FALSE, args.ex_style);
  outer = RECT{args.position.x, args.position.y, args.position.x + outer.right - outer.left,
               args.position.y + outer.bottom - outer.top};
  CreateOwn(args.class_name, args.caption, args.style, args.ex_style, outer, args.owner, 0, args.icon);
  SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(metrics_.font), FALSE);
  alpha_blend_ = (args.ex_style & WS_EX_LAYERED) != 0;
}

void Form::Destroy() {
  if (hwnd() != nullptr && IsWindow(hwnd())) DestroyWindow(hwnd());
}

void Form::SetAlphaBlend(bool on) {
  alpha_blend_ = on;
  LONG_PTR ex_style = GetWindowLongPtrW(hwnd(), GWL_EXSTYLE);
  if (on) {
    SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, ex_style | WS_EX_LAYERED);
    // Works only on a layered window, so the style is set first. Taking the style away loses the
    // system's opacity; alpha_ keeps it for the next time.
    SetLayeredWindowAttributes(hwnd(), 0, alpha_, LWA_ALPHA);
  } else {
    SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, ex_style & ~WS_EX_LAYERED);
  }
}

void Form::SetAlpha(BYTE alpha) {
  alpha_ = alpha;
  if (alpha_blend_) SetLayeredWindowAttributes(hwnd(), 0, alpha_, LWA_ALPHA);
}

bool Form::OnKey(const MSG& message) {
  // GetKeyState is negative while a key is down, so this takes Tab only with Ctrl and Alt up.
  // Shift up means forward.
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
      GetKeyState(VK_MENU) >= 0) {
    MoveFocus(GetKeyState(VK_SHIFT) >= 0);
    return true;
  }
  if (message.message == WM_SYSCHAR || (message.message == WM_CHAR && !FocusTakesCharacters(message))) {
    // The character is UTF-16; captions' mnemonics are ASCII letters, and cut to a byte a letter
    // such as U+0439 would read as '9'.
    if (message.wParam > 0x7F) return false;
    // Lowered to match MnemonicOf, so Shift and Caps Lock make no difference.
    return Mnemonic(text::Lower(static_cast<char>(message.wParam)));
  }
  return false;
}

bool Form::FocusTakesCharacters(const MSG& message) {
  HWND focus = GetFocus();
  // With the focus outside the form's children nothing is being typed into, so a plain letter may
  // act as a mnemonic.
  if (focus == nullptr || !IsChild(hwnd(), focus)) return false;
  const LRESULT code = SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
  return (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) != 0;
}

bool Form::Mnemonic(char letter) {
  for (Control* control : controls_) {
    // Goes in the order of adoption and stops at the first control that accepts; one that declines
    // leaves the letter to the next.
    if (control->Visible() && control->Enabled() && control->OnMnemonic(letter)) return true;
  }
  return false;
}

void Form::MoveFocus(bool forward) {
  std::vector<Control*> order;
  for (Control* control : FocusOrder()) {
    if (control->Visible() && control->Enabled()) order.push_back(control);
  }
  if (order.empty()) return;
  const int count = static_cast<int>(order.size());
  int current = -1;
  for (int i = 0; i < count; ++i) {
    // HasFocus also counts a window inside the control, so a drop-down list is found while its
    // edit field has the focus.
    if (order[i]->HasFocus()) current = i;
  }
  // Going back adds count - 1 rather than subtracting 1, which keeps the remainder from turning
  // negative: of 4 controls, from 0 it gives 3 % 4 = 3. With no focused control, forward starts at
  // the first and backward at the last.
  int next = 0;
  if (current < 0)
    next = forward ? 0 : count - 1;
  else
    next = (current + (forward ? 1 : count - 1)) % count;
  order[next]->Focus();
}

void Form::RestoreFocus() {
  // The saved window may have been destroyed or hidden since, and a handle can be reused, so it
  // must also still lie in this form. Otherwise the first usable control takes the focus.
  if (saved_focus_ != nullptr && IsWindow(saved_focus_) && IsChild(hwnd(), saved_focus_) &&
      IsWindowVisible(saved_focus_)) {
    SetFocus(saved_focus_);
    return;
  }
  for (Control* control : FocusOrder()) {
    if (control->Visible() && control->Enabled()) {
      control->Focus();
      return;
    }
  }
}

std::optional<LRESULT> Form::HandleMessage(UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_SHOWWINDOW:
      if (wparam && !shown_once_) {
        shown_once_ = true;
        OnShow();
      }
      return std::nullopt;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd(), focus)) saved_focus_ = focus;
      } else if (!HIWORD(wparam)) {
        RestoreFocus();
      }
      return 0;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    case WM_CLOSE:
      switch (OnClose()) {
        case CloseAction::kDestroy: DestroyWindow(hwnd()); break;
        case CloseAction::kHide: Hide(); break;
        case CloseAction::kKeep: break;
      }
      return 0;
    case WM_ENDSESSION:
      // A session end that another program refused (false) changes nothing.
      if (wparam) OnSessionEnd();
      return 0;
    case WM_DESTROY:
      if (quit_on_destroy_) PostQuitMessage(0);
      return 0;
    default: return std::nullopt;
  }
}

}  // namespace vantrel::ui
