#pragma once
// Where an export goes: the Save dialog that picks the file, and the writing of it. Paths in UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform {

class SaveDialog {
 public:
  virtual ~SaveDialog() = default;
  // The Save dialog for a comma-separated file, offering `suggested_name`; it asks before an
  // existing file is replaced. nullopt when the user cancelled.
  virtual std::optional<std::string> AskSavePath(const std::string& suggested_name) = 0;
};

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Creates or replaces the file with exactly `bytes`. Throws Error with the user's message.
  virtual void WriteAll(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace vantrel::platform
