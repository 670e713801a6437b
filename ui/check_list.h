#pragma once
// A list with a check mark beside each item (a list view in report mode with check boxes and no
// header). Repainting can be suspended while many items are added.
#include "ui/control.h"

namespace vantrel::ui {

class CheckList : public Control {
 public:
  void Create(Container& parent, const CreateArgs& args);

  // Appends an item and returns its index.
  int Add(const std::string& text, bool checked);
  int Count() const;
  std::string ItemText(int index) const;
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);

  void SuspendRedraw() { SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0); }
  void ResumeRedraw();
};

}  // namespace vantrel::ui
