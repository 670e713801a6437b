#pragma once
#include <windows.h>

namespace vantrel::platform::win32 {

// The window that owns what a class shows or starts. It is known only once the main window
// exists, so it can be set after construction.
class OwnerWindow {
 public:
  explicit OwnerWindow(HWND owner) : owner_(owner) {}
  void SetOwner(HWND owner) { owner_ = owner; }

 protected:
  HWND owner_;
};

}  // namespace vantrel::platform::win32
