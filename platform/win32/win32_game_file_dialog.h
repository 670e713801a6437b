#pragma once
#include <string>

#include "platform/dialogs.h"
#include "platform/win32/owner_window.h"

namespace vantrel::platform::win32 {

class Win32GameFileDialog : public GameFileDialog, public OwnerWindow {
 public:
  explicit Win32GameFileDialog(HWND owner = nullptr) : OwnerWindow(owner) {}

  std::string Execute() override;

 private:
  std::string file_name_;  // the last pick, offered again; empty before the first
};

}  // namespace vantrel::platform::win32
