#pragma once
#include "platform/file_system.h"

namespace vantrel::platform::win32 {

class Win32FileSystem : public FileSystem {
 public:
  // True for a file only: a directory of the same name is no backup and no configuration file.
  bool Exists(const std::string& path) override;
  // Shared with other readers and writers (the game may have the file open), not with deleting.
  std::optional<std::string> Read(const std::string& path) override;
  bool CopyToNew(const std::string& from, const std::string& to) override;
  bool Delete(const std::string& path) override;
  bool ClearReadOnly(const std::string& path) override;
  bool Move(const std::string& from, const std::string& to) override;
  bool Replace(const std::string& from, const std::string& to) override;
  bool IsLink(const std::string& path) override;
  bool CopyInto(const std::string& from, const std::string& to) override;
};

}  // namespace vantrel::platform::win32
