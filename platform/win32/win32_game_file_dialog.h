#pragma once
#include <string>

#include "platform/dialogs.h"
#include "platform/win32/owner_window.h"

namespace vantrel::platform::win32 {

// The dialog's options: read-only box hidden, resizable, Explorer style. The name need not exist,
// and browsing may leave the current directory at the picked file's folder, so that later runs
// find the game there without asking again.
DWORD GameFileDialogFlags();

class Win32GameFileDialog : public GameFileDialog, public OwnerWindow {
 public:
  explicit Win32GameFileDialog(HWND owner = nullptr) : OwnerWindow(owner) {}

  std::string Execute() override;

 private:
  std::string file_name_;  // the last pick, offered again; empty before the first
};

}  // namespace vantrel::platform::win32
