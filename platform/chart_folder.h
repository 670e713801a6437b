#pragma once
// The game's statistics folder, read only: the results reader never changes or deletes a file.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform {

// One chart file opened for reading, read from its start a piece at a time: a file may be far
// larger than anything worth holding in memory.
class ChartFileContent {
 public:
  virtual ~ChartFileContent() = default;
  // Up to `size` bytes into `into`, unchanged; 0 at the end of the file. Throws Error with the
  // user's message when the file cannot be read.
  virtual std::size_t Read(char* into, std::size_t size) = 0;
};

class ChartFolder {
 public:
  virtual ~ChartFolder() = default;
  // The names of the files (not folders) directly in `folder`, without the folder; nullopt when
  // the folder does not exist.
  virtual std::optional<std::vector<std::string>> ListFiles(const std::string& folder) = 0;
  // Opens the file so that the game may go on writing it. Throws Error with the user's message
  // when it cannot be opened.
  virtual std::unique_ptr<ChartFileContent> Open(const std::string& folder, const std::string& name) = 0;
};

// Bytes already in memory, read as a chart file.
class ChartBytes : public ChartFileContent {
 public:
  explicit ChartBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(char* into, std::size_t size) override {
    const std::size_t count = std::min(size, bytes_.size() - at_);
    std::memcpy(into, bytes_.data() + at_, count);
    at_ += count;
    return count;
  }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

// The whole content, for files known to be small (tests, tools).
inline std::string ReadWhole(ChartFileContent& content) {
  std::string bytes;
  char buffer[65536];
  while (const std::size_t count = content.Read(buffer, sizeof buffer)) bytes.append(buffer, count);
  return bytes;
}

}  // namespace vantrel::platform
