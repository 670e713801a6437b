#include "app/ui/check_box.h"

namespace vantrel::app::ui {

void CheckBox::Create(Container& parent, const CreateArgs& args) {
  Control::CreateArgs create;
  create.class_name = "BUTTON";
  create.text = args.text;
  create.style = BS_AUTOCHECKBOX | WS_TABSTOP;
  create.bounds = args.bounds;
  Control::Create(parent, create);
  SetChecked(args.checked);
}

bool CheckBox::OnMnemonic(char letter) {
  if (letter == 0 || MnemonicOf(Text()) != letter) return false;
  Focus();
  SendMessageA(hwnd(), BM_CLICK, 0, 0);
  return true;
}

}  // namespace vantrel::app::ui
