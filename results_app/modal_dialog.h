#pragma once
// What the results window's dialogs share: shown centred over the window, which stays disabled
// while they show, as under a modal dialog; Enter starts, Esc and the close box cancel; and the
// window comes back before the dialog goes, so that the system gives it the activation.
#include "ui/form.h"

namespace vantrel::results_app {

class ModalDialog : public ui::Form {
 public:
  virtual void Start() = 0;
  virtual void Cancel() = 0;

 protected:
  explicit ModalDialog(HWND owner) : owner_(owner) {}
  // The top-left corner that centres a window of this size over `owner` (on the screen's top-left
  // without one), never above the screen's top.
  static POINT CentredOver(HWND owner, int width, int height);
  HWND owner() const { return owner_; }
  // Disables the owner and shows the dialog.
  void ShowOverOwner();
  // The owner enabled again, then the dialog destroyed; once.
  void CloseDialog();

  bool OnKey(const MSG& message) override;
  ui::CloseAction OnClose() override;

 private:
  HWND owner_;
  bool closing_ = false;
};

}  // namespace vantrel::results_app
