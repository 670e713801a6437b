#include "results_app/modal_dialog.h"

#include <algorithm>

namespace vantrel::results_app {

POINT ModalDialog::CentredOver(HWND owner, int width, int height) {
  RECT outer{0, 0, width, height};
  if (owner != nullptr) GetWindowRect(owner, &outer);
  return POINT{(outer.left + outer.right - width) / 2, std::max<LONG>(0, (outer.top + outer.bottom - height) / 2)};
}

void ModalDialog::ShowOverOwner() {
  if (owner_ != nullptr) EnableWindow(owner_, FALSE);
  Show();
}

void ModalDialog::CloseDialog() {
  if (closing_) return;
  closing_ = true;
  if (owner_ != nullptr) EnableWindow(owner_, TRUE);
  Destroy();
}

bool ModalDialog::OnKey(const MSG& message) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
    Start();
    return true;
  }
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
    Cancel();
    return true;
  }
  return Form::OnKey(message);
}

ui::CloseAction ModalDialog::OnClose() {
  Cancel();
  return ui::CloseAction::kHide;  // already gone
}

}  // namespace vantrel::results_app
