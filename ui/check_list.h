#pragma once
// A list with a check mark beside each item (a list view in report mode with check boxes and no
// header). Repainting can be suspended while many items are added.
#include <functional>
#include <optional>
#include <string>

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

  // An item's check mark was set or cleared, by the user or by SetChecked.
  std::function<void()> on_change;
  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;

  void SuspendRedraw() { SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0); }
  void ResumeRedraw();
};

}  // namespace vantrel::ui
