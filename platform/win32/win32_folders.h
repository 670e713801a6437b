/*
 * Finds special folders and the current directory, giving their paths as UTF-8.
 */
#pragma once
#include "platform/folders.h"

namespace vantrel::platform::win32 {

class Win32Folders : public Folders {
 public:
  std::optional<std::string> SpecialFolder(int csidl) override;
  std::string CurrentDirectory() override;
};

}  // namespace vantrel::platform::win32
