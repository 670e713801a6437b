#pragma once
// Where an export goes: the Save dialog that picks the file, and the writing of it. Paths in UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform {

// What a file holds, for the Save dialog's filter and the extension it adds.
enum class SavedKind { kCsv, kHtml, kPng, kPlan };

class SaveDialog {
 public:
  virtual ~SaveDialog() = default;
  // The Save dialog for a file of `kind`, offering `suggested_name` in the folder saved to last in
  // this session; it asks before an existing file is replaced. nullopt when the user cancelled.
  virtual std::optional<std::string> AskSavePath(const std::string& suggested_name, SavedKind kind) = 0;
};

// The Open dialog for a file of `kind` (the plan to run), in the folder saved to or opened last in
// this session. nullopt when the user cancelled.
class OpenDialog {
 public:
  virtual ~OpenDialog() = default;
  virtual std::optional<std::string> AskOpenPath(SavedKind kind) = 0;
};

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Creates or replaces the file with exactly `bytes`, whole or not at all: a file that cannot be
  // written leaves nothing half-written, and a file it was to replace as it was. Throws Error with
  // the user's message.
  virtual void WriteAll(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace vantrel::platform
