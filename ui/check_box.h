#pragma once
#include <functional>

#include "ui/control.h"

namespace vantrel::ui {

class CheckBox : public Control {
 public:
  struct Options {
    bool checked = false;
  };
  void Create(Container& parent, const CreateArgs& args, const Options& options);

  bool Checked() const { return SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void SetChecked(bool checked) { SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0); }

  bool OnMnemonic(char letter) override;
  // After a click or a key changed it.
  std::function<void()> on_click;
  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  caption_room::Covers Covers() const override { return caption_room::Covers::kCaption; }
  // The box, the gap after it and the caption, as the control itself measures them.
  int CaptionWidth() const override;
};

}  // namespace vantrel::ui
