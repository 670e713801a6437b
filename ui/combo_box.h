#pragma once
// A drop-down list with an edit field (CBS_DROPDOWN). Only the selected entry means anything:
// text typed into the field leaves the list with no selected entry.
#include <functional>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace vantrel::ui {

class ComboBox : public Control {
 public:
  struct Options {
    std::vector<std::string_view> items;
    int selected = 0;
  };
  // The height given is that of the list when dropped down, 200 when none is given; the field's
  // own height follows the font.
  void Create(Container& parent, const CreateArgs& args, const Options& options);

  int Count() const;
  std::string Item(int index) const;
  // -1 when no entry is selected.
  int SelectedIndex() const;
  void SetSelectedIndex(int index);
  // The selected entry's text; empty when none is selected, whatever the edit field shows.
  std::string SelectedText() const;

  // A new entry was chosen or the field's text was edited.
  std::function<void()> on_change;

  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace vantrel::ui
