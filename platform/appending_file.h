#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vantrel::platform {

// Adds to the end of a text file that other programs may be adding to at the same time. Paths are
// UTF-8.
class AppendingFile {
 public:
  virtual ~AppendingFile() = default;
  // Creates the folder and every missing folder above it; false when it is not there afterwards.
  virtual bool CreateFolders(const std::string& folder) = 0;
  // Opens the file (creating it), and while no other appender can come in between, hands `compose`
  // the file's last two bytes (fewer when it is shorter) and adds what it returns to the end in
  // one write. Earlier bytes are never written. false when any of it failed, or when another
  // appender kept its turn for more than a few milliseconds (nothing is added then).
  virtual bool Append(const std::string& path, const std::function<std::string(std::string_view tail)>& compose) = 0;
};

}  // namespace vantrel::platform
