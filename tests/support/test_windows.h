#pragma once
// Both windows in-process, as the program makes them, with the services a test picks.
#include <string>

#include "app/build_settings.h"
#include "app/customize_window.h"
#include "app/error_text.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/ui/error_box.h"
#include "platform/transport.h"
#include "platform/version_info.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/winsock_on_first_use.h"
#include "tests/support/fakes.h"

namespace vantrel::test_support {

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
  app::ui::Animation animation{};  // empty: the system's
  bool journal = false;  // true: the run journal as the program keeps it (the system's file and clock)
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
                  picks.shell ? *picks.shell : real_.shell,
                  backup_,
                  picks.journal ? &journal_ : nullptr},
                  picks.transport ? *picks.transport : real_.transport,
                  picks.update_url.empty() ? std::string(app::kUpdateUrl) : picks.update_url,
                  journal_.version},
        customize(picks.animation ? picks.animation : app::ui::Animation(app::ui::SystemAnimation)),
        main(services_, customize) {
    // As in the program: dialogs, questions and shell windows belong to the main window.
    real_.game_dialog.SetOwner(main.hwnd());
    real_.question.SetOwner(main.hwnd());
    real_.shell.SetOwner(main.hwnd());
  }

 private:
  // As in the program, before the first window: the error box's title and text.
  struct ErrorBoxAsInTheProgram {
    ErrorBoxAsInTheProgram() { app::ui::SetErrorBoxStyle({"Vantrel", &app::ErrorBoxText}); }
  } error_box_;
  struct Real {
    platform::win32::Win32FileSystem files;
    platform::win32::Win32Profile profile;
    platform::win32::Win32Folders folders;
    platform::win32::Win32GameFileDialog game_dialog;
    platform::win32::Win32Question question;
    platform::win32::Win32Screen screen;
    platform::win32::Win32Shell shell;
    platform::win32::WinsockOnFirstUse transport;
    platform::win32::Win32AppendingFile journal_file;
    platform::win32::Win32Clock clock;
  } real_;
  const run::JournalServices journal_{real_.journal_file, real_.clock,
                                      platform::GetFileVersionString(platform::OwnExecutablePath())};
  run::BackupRecord backup_;
  app::Services services_;

 public:
  app::CustomizeWindow customize;  // hidden
  app::MainWindow main;            // shown
};

// One of each fake, for windows that touch nothing real: a machine with no game and no
// configuration file, whose game is picked at C:\\Game\\UT3.exe and whose questions are answered yes.
struct FakeServices : FakePlatform {
  FakeServices() {
    folders.documents = "C:\\Docs";
    folders.current_directory = "C:\\Game";
    game_dialog.file_name = "C:\\Game\\UT3.exe";
  }
  ServicePicks Pointers(platform::Screen* other_screen = nullptr) {
    return {&files, &profile, &folders, &game_dialog, &question, other_screen ? other_screen : &screen, &shell};
  }
};

}  // namespace vantrel::test_support
