#pragma once
#include <string>

#include "platform/export_file.h"
#include "platform/folders.h"
#include "platform/win32/owner_window.h"

namespace vantrel::platform::win32 {

class Win32SaveDialog : public SaveDialog, public OwnerWindow {
 public:
  // The first dialog opens in the player's Documents folder as `folders` names it (the system's
  // choice without them, or when they name none).
  explicit Win32SaveDialog(Folders* folders = nullptr) : OwnerWindow(nullptr), folders_(folders) {}
  std::optional<std::string> AskSavePath(const std::string& suggested_name, SavedKind kind) override;

 private:
  Folders* folders_;
  std::wstring last_folder_;  // of this session
};

class Win32OpenDialog : public OpenDialog, public OwnerWindow {
 public:
  Win32OpenDialog() : OwnerWindow(nullptr) {}
  std::optional<std::string> AskOpenPath(SavedKind kind) override;

 private:
  std::wstring last_folder_;
};

class Win32FileWriter : public FileWriter {
 public:
  // Throws Error when the file can't be created or fully written.
  void WriteAll(const std::string& path, std::string_view bytes) override;
};

}  // namespace vantrel::platform::win32
