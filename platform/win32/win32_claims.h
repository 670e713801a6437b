#pragma once
#include <windows.h>

#include <map>
#include <string>

#include "platform/claims.h"
#include "platform/win32/handles.h"

namespace vantrel::platform::win32 {

// A claim is a named mutex of the session, named after the file's path: it lasts as long as a
// handle to it is open, so it ends with its program, however that ends. Only its existence counts;
// nobody waits on it.
class Win32Claims : public Claims {
 public:
  Win32Claims() = default;
  Win32Claims(const Win32Claims&) = delete;
  Win32Claims& operator=(const Win32Claims&) = delete;

  void Take(const std::string& path) override;
  void Release(const std::string& path) override;
  bool HeldElsewhere(const std::string& path) override;

 private:
  std::map<std::wstring, Handle> held_;  // by the claim's name
};

// The claim's name for a path: the same for every spelling Windows takes as the same file name
// (letter case), and within what an object name may hold (no backslash after the namespace).
std::wstring ClaimName(const std::string& path);

}  // namespace vantrel::platform::win32
