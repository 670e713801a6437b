/*
 * Supplies the primary monitor's size through the platform's screen interface.
 */
#pragma once
#include "platform/screen.h"

namespace vantrel::platform::win32 {

class Win32Screen : public Screen {
 public:
  ScreenSize PrimarySize() override;
};

}  // namespace vantrel::platform::win32
