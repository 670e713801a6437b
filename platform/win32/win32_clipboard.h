#pragma once
#include "platform/clipboard.h"
#include "platform/win32/owner_window.h"

namespace vantrel::platform::win32 {

class Win32Clipboard : public Clipboard, public OwnerWindow {
 public:
  Win32Clipboard() : OwnerWindow(nullptr) {}
  void PutText(const std::string& text) override;
};

}  // namespace vantrel::platform::win32
