#pragma once
// Stand-ins for the system, for main-window tests that must not touch real files or programs.
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "app/main_window_services.h"

namespace vantrel::app::testing {

struct FixedScreen : platform::Screen {
  FixedScreen(int width, int height) : size{width, height} {}
  platform::ScreenSize PrimarySize() override { return size; }
  platform::ScreenSize size;
};

struct ShellCall {
  std::string verb, file, parameters;
  int show;
};

struct RecordingShell : platform::Shell {
  void Execute(const std::string& verb, const std::string& file, const std::string& parameters,
               int show) override {
    calls.push_back({verb, file, parameters, show});
  }
  std::vector<ShellCall> calls;
};

// A machine without the game and without its configuration file.
struct EmptyFileSystem : platform::FileSystem {
  bool Exists(const std::string&) override { return false; }
  bool CopyNoOverwrite(const std::string&, const std::string&) override { return false; }
  bool Delete(const std::string&) override { return false; }
  bool Move(const std::string&, const std::string&) override { return false; }
  bool IsLink(const std::string&) override { return false; }
  bool CopyInto(const std::string&, const std::string&) override { return false; }
};

struct NoProfile : platform::Profile {
  bool Write(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return true;
  }
  void Flush(const std::string&) override {}
};

struct FixedFolders : platform::Folders {
  std::optional<std::string> SpecialFolder(int) override { return "C:\\Docs"; }
  std::string CurrentDirectory() override { return "C:\\Game"; }
};

struct PickedGame : platform::GameFileDialog {
  std::string Execute() override { return "C:\\Game\\UT3.exe"; }
};

struct AlwaysYes : platform::Question {
  bool AskYesNo(const std::string&) override { return true; }
};

// One of each fake, for a main window that touches nothing real.
struct FakeServices {
  MainWindowServices Pointers(platform::Screen* other_screen = nullptr) {
    return {&files, &profile, &folders, &dialog, &question, other_screen ? other_screen : &screen, &shell};
  }
  FixedScreen screen{1920, 1200};
  RecordingShell shell;
  EmptyFileSystem files;
  NoProfile profile;
  FixedFolders folders;
  PickedGame dialog;
  AlwaysYes question;
};

}  // namespace vantrel::app::testing
