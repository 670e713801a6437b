#include "ui/flat_button.h"

#include <vssym32.h>
#include <windowsx.h>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "ui/startup_trace.h"

namespace vantrel::ui {

void FlatButton::Create(Container& parent, const CreateArgs& args) {
  CreateWindowOf(parent, args, {.own_class = L"VantrelFlatButton"});
}

void FlatButton::Click() {
  if (on_click) on_click();
}

bool FlatButton::OnMnemonic(char letter) {
  // Without the test for 0, a caption that has no mnemonic would match, since MnemonicOf answers 0
  // for it.
  if (letter == 0 || MnemonicOf(Text()) != letter) return false;
  Click();
  return true;
}

int FlatButton::CaptionWidth() const {
  const std::string text = Text();
  // Each side gets the edge width plus one pixel: with an edge of 2, a text 40 wide needs 40 + 2 *
  // 3 = 46.
  return text.empty() ? 0 : TextWidth(text, font_) + 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
}

FlatButton::Look FlatButton::CurrentLook() const {
  // The order decides when several flags hold: disabled wins over pressed, and pressed over hot.
  if (!Enabled()) return Look::kDisabled;
  if (pressed_) return Look::kPressed;
  return hot_ ? Look::kHot : Look::kRest;
}

bool FlatButton::PointerInside(LPARAM lparam) const {
  RECT client;
  GetClientRect(hwnd(), &client);
  // Read as signed values, because captured mouse messages carry negative coordinates left of or
  // above the button. PtInRect leaves out the right and bottom edges: in a client area 80 wide, x
  // = 79 is inside and 80 is not.
  const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  return PtInRect(&client, at) != FALSE;
}

void FlatButton::SetHot(bool hot) {
  if (hot == hot_) return;
  hot_ = hot;
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void FlatButton::PointerMoved(LPARAM lparam) {
  const bool inside = PointerInside(lparam);
  // One request yields one WM_MOUSELEAVE, so it is made anew at each entry. The test needs the old
  // hot_, hence its place before SetHot.
  if (inside && !hot_) {
    // WM_MOUSELEAVE tells when the pointer has gone again.
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, hwnd(), 0};
    TrackMouseEvent(&leave);
  }
  SetHot(inside);
  // While the button is held, dragging out lifts the pressed look and dragging back in restores
  // it.
  if (tracking_ && pressed_ != inside) {
    pressed_ = inside;
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

void FlatButton::LoadTheme() {
  VANTREL_TRACE_SPAN("theme look-ups");
  CloseTheme();
  theme_ = OpenTheme(hwnd(), L"Toolbar");
}

void FlatButton::CloseTheme() { theme_.reset(); }

void FlatButton::Draw(HDC dc) const {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const Look look = CurrentLook();
  if (theme_) {
    static constexpr int kStates[] = {TS_NORMAL, TS_HOT, TS_PRESSED, TS_DISABLED};
    DrawThemePart(theme_.get(), dc, TP_BUTTON, kStates[static_cast<int>(look)], client);
  } else if (look == Look::kHot) {
    DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
  } else if (look == Look::kPressed) {
    DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
  }
  const platform::win32::SelectedObject font(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(look == Look::kDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  if (look == Look::kPressed) OffsetRect(&client, 1, 1);
  const std::wstring text = platform::win32::Utf16Replacing(Text());
  DrawTextW(dc, text.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

std::optional<LRESULT> FlatButton::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
    case WM_THEMECHANGED:
      LoadTheme();
      InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    case WM_DESTROY: CloseTheme(); return 0;
    case WM_SETFONT: font_ = reinterpret_cast<HFONT>(wparam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_PAINT: {
      const platform::win32::PaintDc paint(hwnd());
      Draw(paint.get());
      return 0;
    }
    case WM_PRINTCLIENT: Draw(reinterpret_cast<HDC>(wparam)); return 0;
    case WM_ENABLE:
      if (!wparam) {
        hot_ = false;
        if (tracking_) ReleaseCapture();  // WM_CAPTURECHANGED resets the state
      }
      InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      tracking_ = pressed_ = true;
      SetCapture(hwnd());
      InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE: PointerMoved(lparam); return 0;
    case WM_MOUSELEAVE: SetHot(false); return 0;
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
    case BM_CLICK: Click(); return 0;
    default: return std::nullopt;
  }
}

}  // namespace vantrel::ui
