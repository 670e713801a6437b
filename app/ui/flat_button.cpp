/*
 * Draws a push button and tracks the mouse on it by hand. A press captures the mouse, moves switch
 * the pressed look as the pointer leaves and returns, and a release over the button runs on_click.
 * Mnemonics and BM_CLICK reach the same Click without touching the pressed state.
 */
#include "app/ui/flat_button.h"

#include <windowsx.h>

namespace vantrel::app::ui {

void FlatButton::Create(Container& parent, const CreateArgs& args) {
  CreateWindowOf(parent, args, {.own_class = "VantrelFlatButton"});
}

void FlatButton::Click() {
  if (on_click) on_click();
}

bool FlatButton::OnMnemonic(char letter) {
  if (letter == 0 || MnemonicOf(Text()) != letter) return false;
  Click();
  return true;
}

bool FlatButton::PointerInside(LPARAM lparam) const {
  RECT client;
  GetClientRect(hwnd(), &client);
  // While the mouse is captured the pointer can be left of or above the window, so the coordinates
  // must be read as signed. PtInRect leaves out the right and bottom edges: in a client area 80
  // wide, x = 79 is inside and 80 is not.
  const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  return PtInRect(&client, at) != FALSE;
}

void FlatButton::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd(), &paint);
  RECT client;
  GetClientRect(hwnd(), &client);
  DrawFrameControl(dc, &client, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed_ ? DFCS_PUSHED : 0));
  HGDIOBJ old = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(Enabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // Shifted after the frame is drawn, so only the caption moves.
  if (pressed_) OffsetRect(&client, 1, 1);
  const std::string text = Text();
  DrawTextA(dc, text.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  EndPaint(hwnd(), &paint);
}

std::optional<LRESULT> FlatButton::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFONT:
      // The default window procedure keeps no font, so the button must store it for Paint and
      // WM_GETFONT.
      font_ = reinterpret_cast<HFONT>(wparam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      tracking_ = pressed_ = true;
      SetCapture(hwnd());
      InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
      // Repaints only when the pointer crosses the edge, not on every move.
      if (tracking_ && pressed_ != PointerInside(lparam)) {
        pressed_ = !pressed_;
        InvalidateRect(hwnd(), nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP: {
      if (!tracking_) return 0;
      const bool inside = PointerInside(lparam);
      ReleaseCapture();  // WM_CAPTURECHANGED resets the state
      if (inside) Click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      tracking_ = pressed_ = false;
      InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    case BM_CLICK:
      Click();
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace vantrel::app::ui
