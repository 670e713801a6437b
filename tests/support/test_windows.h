#pragma once
// Both windows in-process, as the program makes them, with the services a test picks.
#include <string>

#include "app/customize_window.h"
#include "ui/error_text.h"
#include "app/main_window.h"
#include "resources/program_name.h"
#include "app/system_services.h"
#include "tests/support/fakes.h"
#include "ui/error_box.h"

namespace vantrel::test_support {

// The services a test puts in place of the system's, and the windows' animation; null (or empty) keeps
// the system's own.
// Unlike the program's ServicePicks, a test's Runs keep no run journal unless it asks for one.
struct WindowPicks : app::ServicePicks {
  WindowPicks() { journal = false; }
  ui::Animation animation{};  // empty: the system's
};

// Both windows as the program makes them, with the picked services, the system's own elsewhere.
class TestWindows {
 public:
  explicit TestWindows(const WindowPicks& picks)
      : system_(picks),
        customize(picks.animation ? picks.animation : ui::Animation(ui::SystemAnimation)),
        main(system_.services(), customize) {
    system_.SetOwner(main.hwnd());
  }

 private:
  // As in the program, before the first window: the error box's title and text.
  struct ErrorBoxAsInTheProgram {
    ErrorBoxAsInTheProgram() { ui::SetErrorBoxStyle({resources::kProgramName, &ui::ErrorBoxText}); }
  } error_box_;
  app::SystemServices system_;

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
  WindowPicks Pointers(platform::Screen* other_screen = nullptr) {
    WindowPicks picks;
    picks.files = &files;
    picks.profile = &profile;
    picks.folders = &folders;
    picks.game_dialog = &game_dialog;
    picks.question = &question;
    picks.screen = other_screen ? other_screen : &screen;
    picks.shell = &shell;
    return picks;
  }
};

}  // namespace vantrel::test_support
