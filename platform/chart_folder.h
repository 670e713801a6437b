#pragma once
// The game's statistics folder, read only: the results reader never changes or deletes a file.
#include <optional>
#include <string>
#include <vector>

namespace vantrel::platform {

class ChartFolder {
 public:
  virtual ~ChartFolder() = default;
  // The names of the files (not folders) directly in `folder`, without the folder; nullopt when
  // the folder does not exist.
  virtual std::optional<std::vector<std::string>> ListFiles(const std::string& folder) = 0;
  // The whole file, bytes unchanged, opened so that the game may go on writing it. Throws Error
  // with the user's message when it cannot be read.
  virtual std::string ReadFile(const std::string& folder, const std::string& name) = 0;
};

}  // namespace vantrel::platform
