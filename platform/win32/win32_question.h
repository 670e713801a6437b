/*
 * Puts a yes-or-no question in a message box; anything but Yes, failure included, gives false.
 */
#pragma once
#include <string>

#include "platform/dialogs.h"
#include "platform/win32/owner_window.h"

namespace vantrel::platform::win32 {

class Win32Question : public Question, public OwnerWindow {
 public:
  explicit Win32Question(HWND owner = nullptr) : OwnerWindow(owner) {}

  bool AskYesNo(const std::string& text) override;
};

}  // namespace vantrel::platform::win32
