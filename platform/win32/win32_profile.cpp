#include "platform/win32/win32_profile.h"

#include <windows.h>

namespace vantrel::platform::win32 {

bool Win32Profile::Write(const std::string& file, const std::string& section, const std::string& key,
                         const std::string& value) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != 0;
}

void Win32Profile::Flush(const std::string& file) {
  // Section, key and value all null is the documented request to write out cached data; it
  // reports failure even when it did its job, so there is nothing to examine.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
}

}  // namespace vantrel::platform::win32
