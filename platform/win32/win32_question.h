#pragma once
#include <string>

#include "platform/dialogs.h"
#include "platform/win32/owner_window.h"

namespace vantrel::platform::win32 {

class Win32Question : public Question, public OwnerWindow {
 public:
  explicit Win32Question(HWND owner = nullptr) : OwnerWindow(owner) {}
  // Titled: for the results program, whose boxes are titled like its error box.
  Win32Question(HWND owner, std::string title) : OwnerWindow(owner), title_(std::move(title)) {}

  bool AskYesNo(const std::string& text) override;

 private:
  std::string title_;
};

}  // namespace vantrel::platform::win32
