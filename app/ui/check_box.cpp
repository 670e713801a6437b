/*
 * A system check box that toggles itself when clicked.
 */
#include "app/ui/check_box.h"

namespace vantrel::app::ui {

void CheckBox::Create(Container& parent, const CreateArgs& args, const Options& options) {
  CreateWindowOf(parent, args, {.system_class = "BUTTON", .style = BS_AUTOCHECKBOX | WS_TABSTOP});
  SetChecked(options.checked);
}

bool CheckBox::OnMnemonic(char letter) {
  if (letter == 0 || MnemonicOf(Text()) != letter) return false;
  Focus();
  // BM_CLICK toggles the box and notifies the parent, just as a mouse click would.
  SendMessageA(hwnd(), BM_CLICK, 0, 0);
  return true;
}

}  // namespace vantrel::app::ui
