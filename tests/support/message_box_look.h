#pragma once
// What a message box shows, read from its window while it is open: title, owner, buttons, the
// default button and the icon.
#include <windows.h>

#include <string>
#include <vector>

namespace vantrel::test_support {

struct MessageBoxLook {
  std::string title;
  std::string text;
  HWND owner = nullptr;
  std::vector<int> buttons;  // the visible buttons' ids (IDOK, IDYES, ...), smallest first
  int default_button = 0;
  HICON icon = nullptr;
};

MessageBoxLook LookAt(HWND box);

}  // namespace vantrel::test_support
