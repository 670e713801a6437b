#include "platform/win32/win32_profile.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

// The wide function treats a file the way the ANSI one does: a file without a byte-order mark
// stays in the ANSI code page, so the same keys and values give the same bytes.
bool Win32Profile::Write(const std::string& file, const std::string& section, const std::string& key,
                         const std::string& value) {
  return WritePrivateProfileStringW(Utf16(section).c_str(), Utf16(key).c_str(), Utf16(value).c_str(),
                                    Utf16(file).c_str()) != 0;
}

void Win32Profile::Flush(const std::string& file) {
  // Section, key and value all null is the documented request to write out cached data; it
  // reports failure even when it did its job, so there is nothing to examine.
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, Utf16(file).c_str());
}

}  // namespace vantrel::platform::win32
