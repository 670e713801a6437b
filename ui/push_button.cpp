#include "ui/push_button.h"

namespace vantrel::ui {

void PushButton::Create(Container& parent, const CreateArgs& args, const Options& options) {
  CreateWindowOf(parent, args,
                 {.system_class = L"BUTTON",
                  .style = static_cast<DWORD>(options.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP});
}

bool PushButton::OnMnemonic(char letter) {
  if (letter == 0 || MnemonicOf(Text()) != letter) return false;
  SendMessageW(hwnd(), BM_CLICK, 0, 0);
  return true;
}

std::optional<LRESULT> PushButton::OnReflected(UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
    if (on_click) on_click();
    return 0;
  }
  return std::nullopt;
}

}  // namespace vantrel::ui
