#pragma once
// The system's own words for why a call failed, for messages that would otherwise only say that it
// did: "Unable to write <path>. There is not enough space on the disk."
#include <windows.h>

#include <string>

namespace vantrel::platform::win32 {

// `message` followed by the system's text for `code`, a Win32 error code (GetLastError's) or an
// HRESULT; the code in hex when the system has no text for it. 0 (no error recorded) adds nothing.
std::string WithSystemReason(const std::string& message, DWORD code);

inline std::string WithSystemReason(const std::string& message, HRESULT result) {
  return WithSystemReason(message, static_cast<DWORD>(result));
}

}  // namespace vantrel::platform::win32
