/*
 * Lets callers that know only Shell execute a verb on a file under Windows, with the owner window,
 * null by default, passed to the OwnerWindow base.
 */
#pragma once
#include <string>

#include "platform/shell.h"
#include "platform/win32/owner_window.h"

namespace vantrel::platform::win32 {

class Win32Shell : public Shell, public OwnerWindow {
 public:
  explicit Win32Shell(HWND owner = nullptr) : OwnerWindow(owner) {}

  bool Execute(const std::string& verb, const std::string& file, const std::string& parameters, int show) override;
};

}  // namespace vantrel::platform::win32
