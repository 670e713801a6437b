#pragma once
// A number field with up/down arrows. Only the arrows change it: the arrow keys and the arrow
// buttons step the value by 1, within the bounds unless both bounds are 0, and never past the
// largest or smallest int. Every way the user could put text in is refused: typed keys, paste
// (WM_PASTE, Shift+Insert, Ctrl+V), cut, delete, undo, dropped files and the input method's text.
// The context menu stays for copying and selecting, its undo, cut, paste and delete greyed: it is
// our own, with the edit field's items, since the field's own (in Wine) opens without asking its
// owner, so its items cannot be greyed from here.
#include "ui/control.h"

namespace vantrel::ui {

class SpinEdit : public Control {
 public:
  struct Options {
    int value = 0;
    int min_value = 0;
    int max_value = 0;   // min and max both 0: no bounds
    int max_length = 0;  // 0: any length
  };
  void Create(Container& parent, const CreateArgs& args, const Options& options);

  // The value the field's text stands for, within the bounds; the minimum when the text is not a
  // number (text set from outside the program).
  int Value() const;
  void SetValue(int value);
  // Adds `delta`, stopping at the bounds and at the ends of int.
  void Step(int delta);
  HWND arrows() const { return arrows_; }

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  int Clamped(int value) const;
  // At `at` (screen coordinates; -1 from the keyboard).
  void ShowContextMenu(LPARAM at);

  HWND arrows_ = nullptr;
  int min_ = 0;
  int max_ = 0;
};

}  // namespace vantrel::ui
