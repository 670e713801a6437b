#include "ui/link_label.h"

#include <windowsx.h>

namespace vantrel::ui {

void LinkLabel::Create(Container& parent, const CreateArgs& args) {
  LOGFONTW font{};
  GetObjectW(parent.metrics().font, sizeof font, &font);
  font.lfUnderline = TRUE;
  underlined_.reset(CreateFontIndirectW(&font));
  // SS_NOTIFY: a static control is otherwise transparent to the mouse.
  CreateAs(parent, args, {}, SS_NOTIFY);
}

void LinkLabel::SetFontColor(COLORREF color) {
  color_ = color;
  InvalidateRect(hwnd(), nullptr, TRUE);
}

std::optional<LRESULT> LinkLabel::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETCURSOR: SetCursor(LoadCursor(nullptr, IDC_HAND)); return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (message == WM_LBUTTONDOWN) {
        left_down_ = true;
        SetCapture(hwnd());
      }
      if (on_mouse_down) on_mouse_down();
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (message == WM_LBUTTONUP && left_down_) {
        left_down_ = false;
        ReleaseCapture();
        RECT client;
        GetClientRect(hwnd(), &client);
        // Under capture a release left of or above the label has negative coordinates, so they are
        // read as signed.
        const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        if (PtInRect(&client, at) && on_click) on_click();
      }
      if (on_mouse_up) on_mouse_up();
      return 0;
    // Losing the capture ends the press: a later release is no click.
    case WM_CAPTURECHANGED: left_down_ = false; return std::nullopt;
    default: return Label::HandleMessage(message, wparam, lparam);
  }
}

}  // namespace vantrel::ui
