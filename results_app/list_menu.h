#pragma once
// The lists' right-click menu: what the buttons above them do, greyed as they are.
#include <functional>
#include <vector>

#include "ui/flat_button.h"
#include "ui/window.h"

namespace vantrel::results_app {

class ListMenu {
 public:
  // A line of the menu; one without text is a separator.
  struct Entry {
    const wchar_t* text = nullptr;
    // Greyed while this button is.
    const ui::FlatButton* button = nullptr;
    std::function<void()> command;
    // Or greyed while this says no.
    std::function<bool()> enabled = {};
  };

  ListMenu(ui::Window& owner, std::vector<Entry> entries) : owner_(owner), entries_(std::move(entries)) {}

  // At `at` as WM_CONTEXTMENU gives it (-1 from the keyboard: by the list's top-left corner); runs
  // the command picked.
  void Show(HWND list, LPARAM at);

 private:
  ui::Window& owner_;
  std::vector<Entry> entries_;
};

}  // namespace vantrel::results_app
