#pragma once
#include "platform/appending_file.h"

namespace vantrel::platform::win32 {

// Opens for appending only, sharing reads and writes, so the game and other programs can read the
// file meanwhile and other appenders can open it too; a lock beyond the end of the file keeps
// appenders from coming between one's look at the tail and its write.
class Win32AppendingFile : public AppendingFile {
 public:
  bool CreateFolders(const std::string& folder) override;
  bool Append(const std::string& path, const std::function<std::string(std::string_view tail)>& compose) override;
};

}  // namespace vantrel::platform::win32
