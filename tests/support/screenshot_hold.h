#pragma once
// For looking at a window test's windows as a player would: with VANTREL_SHOTS set (a folder, as
// Wine names it), the test leaves "<name>.ready" there and goes on handling its messages, drawn,
// until that file is taken away; a screenshot is taken from outside meanwhile. Without it, nothing.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/win32/wide_text.h"
#include "tests/support/pump.h"

namespace vantrel::test_support {

inline void HoldForScreenshot(const char* name) {
  const char* folder = std::getenv("VANTREL_SHOTS");
  if (folder == nullptr) return;
  const std::wstring path = platform::win32::Utf16Replacing(std::string(folder) + "\\" + name + ".ready");
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  PumpUntil([&] { return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES; }, 600000);
}

}  // namespace vantrel::test_support
