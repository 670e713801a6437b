#pragma once
#include "platform/chart_folder.h"

namespace vantrel::platform::win32 {

// Folders may be given with or without their trailing backslash.
class Win32ChartFolder : public ChartFolder {
 public:
  // Throws Error when the folder exists but cannot be listed.
  std::optional<std::vector<std::string>> ListFiles(const std::string& folder) override;
  std::unique_ptr<ChartFileContent> Open(const std::string& folder, const std::string& name) override;
};

}  // namespace vantrel::platform::win32
