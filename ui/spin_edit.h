#pragma once
// A number field with up/down arrows: the arrow keys and the arrow buttons step the value by 1,
// within the bounds unless both bounds are 0, and never past the largest or smallest int. Unless
// it is made to take typing, only the arrows change it: every way the user could put text in is
// refused: typed keys, paste (WM_PASTE, Shift+Insert, Ctrl+V), cut, delete, undo, dropped files and
// the input method's text. The context menu stays for copying and selecting, its undo, cut, paste
// and delete greyed: it is our own, with the edit field's items, since the field's own (in Wine)
// opens without asking its owner, so its items cannot be greyed from here. A field that takes
// typing takes digits and the editing keys, and its owner judges what was typed (TypedValue).
#include <functional>
#include <optional>

#include "ui/control.h"

namespace vantrel::ui {

class SpinEdit : public Control {
 public:
  struct Options {
    int value = 0;
    int min_value = 0;
    int max_value = 0;   // min and max both 0: no bounds
    int max_length = 0;  // 0: any length
    bool takes_typing = false;
  };
  void Create(Container& parent, const CreateArgs& args, const Options& options);

  // The value the field's text stands for, within the bounds; the minimum when the text is not a
  // number (text set from outside the program).
  int Value() const;
  void SetValue(int value);
  // The number typed, when the text is one within the bounds.
  std::optional<int> TypedValue() const;
  int min_value() const { return min_; }
  int max_value() const { return max_; }
  // After every change of the text, typed or stepped.
  std::function<void()> on_change;
  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;
  // Adds `delta`, stopping at the bounds and at the ends of int.
  void Step(int delta);
  HWND arrows() const { return arrows_; }

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  int Clamped(int value) const;
  std::optional<LRESULT> TypedMessage(UINT message, WPARAM wparam);
  // At `at` (screen coordinates; -1 from the keyboard).
  void ShowContextMenu(LPARAM at);

  HWND arrows_ = nullptr;
  int min_ = 0;
  int max_ = 0;
  bool takes_typing_ = false;
};

}  // namespace vantrel::ui
