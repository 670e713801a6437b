#pragma once
#include <optional>
#include <string>

namespace vantrel::platform {

inline constexpr int kCsidlPersonal = 5;  // the user's Documents folder

// Paths in UTF-8, whatever the system's ANSI code page.
class Folders {
 public:
  virtual ~Folders() = default;
  // SHGetFolderPath(no owner, csidl, no token, current path); nullopt unless it succeeds.
  virtual std::optional<std::string> SpecialFolder(int csidl) = 0;
  virtual std::string CurrentDirectory() = 0;
};

}  // namespace vantrel::platform
