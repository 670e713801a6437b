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
#include "app/build_settings.h"
#include "app/customize_window.h"
#include "app/main_window.h"
#include "app/services.h"
#include "platform/transport.h"
#include "platform/version_info.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/winsock_on_first_use.h"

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

// What a test puts in place of the system's services; null (or empty) keeps the system's own.
struct ServicePicks {
  platform::FileSystem* files = nullptr;
  platform::Profile* profile = nullptr;
  platform::Folders* folders = nullptr;
  platform::GameFileDialog* game_dialog = nullptr;
  platform::Question* question = nullptr;
  platform::Screen* screen = nullptr;
  platform::Shell* shell = nullptr;
  platform::Transport* transport = nullptr;
  std::string update_url{};  // empty: the built-in address
};

// Both windows as the program makes them, with the picked services, the system's own elsewhere.
class TestWindows {
 public:
  explicit TestWindows(const ServicePicks& picks)
      : services_{{picks.files ? *picks.files : real_.files,
                  picks.profile ? *picks.profile : real_.profile,
                  picks.folders ? *picks.folders : real_.folders,
                  picks.game_dialog ? *picks.game_dialog : real_.game_dialog,
                  picks.question ? *picks.question : real_.question,
                  picks.screen ? *picks.screen : real_.screen,
                  picks.shell ? *picks.shell : real_.shell},
                  picks.transport ? *picks.transport : real_.transport,
                  picks.update_url.empty() ? std::string(kUpdateUrl) : picks.update_url,
                  platform::GetFileVersionString(platform::OwnExecutablePath())},
        main(services_, customize) {
    // As in the program: dialogs, questions and shell windows belong to the main window.
    real_.game_dialog.SetOwner(main.hwnd());
    real_.question.SetOwner(main.hwnd());
    real_.shell.SetOwner(main.hwnd());
  }

 private:
  struct Real {
    platform::win32::Win32FileSystem files;
    platform::win32::Win32Profile profile;
    platform::win32::Win32Folders folders;
    platform::win32::Win32GameFileDialog game_dialog;
    platform::win32::Win32Question question;
    platform::win32::Win32Screen screen;
    platform::win32::Win32Shell shell;
    platform::win32::WinsockOnFirstUse transport;
  } real_;
  Services services_;

 public:
  CustomizeWindow customize;  // hidden
  MainWindow main;            // shown
};

// One of each fake, for a main window that touches nothing real.
struct FakeServices {
  ServicePicks Pointers(platform::Screen* other_screen = nullptr) {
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
