#pragma once
#include <string>

namespace vantrel::platform {

// The system's INI writer: each call goes straight to the file and keeps every other line. The
// file's path is UTF-8.
class Profile {
 public:
  virtual ~Profile() = default;
  // One WritePrivateProfileString(section, key, value, file); false when the write failed.
  virtual bool Write(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
  // WritePrivateProfileString(null, null, null, file): writes out cached profile data.
  virtual void Flush(const std::string& file) = 0;
};

}  // namespace vantrel::platform
