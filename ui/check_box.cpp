#include "ui/check_box.h"

#include <commctrl.h>

namespace vantrel::ui {

void CheckBox::Create(Container& parent, const CreateArgs& args, const Options& options) {
  CreateWindowOf(parent, args, {.system_class = L"BUTTON", .style = BS_AUTOCHECKBOX | WS_TABSTOP});
  SetChecked(options.checked);
}

int CheckBox::CaptionWidth() const {
  const std::string text = Text();
  if (text.empty()) return 0;
  SIZE ideal{0, 0};
  if (SendMessageW(hwnd(), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) && ideal.cx > 0) return ideal.cx;
  // Controls older than the common controls 6 do not say: the box is a square of the menu check
  // mark's size, followed by a gap of half the text's height.
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0));
  RECT client;
  GetClientRect(hwnd(), &client);
  return GetSystemMetrics(SM_CXMENUCHECK) + client.bottom / 2 + TextWidth(text, font);
}

bool CheckBox::OnMnemonic(char letter) {
  if (letter == 0 || MnemonicOf(Text()) != letter) return false;
  Focus();
  SendMessageW(hwnd(), BM_CLICK, 0, 0);
  return true;
}

std::optional<LRESULT> CheckBox::OnReflected(UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED && on_click) {
    on_click();
    return 0;
  }
  return std::nullopt;
}

}  // namespace vantrel::ui
