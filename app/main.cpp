// The program's start and its one composition root: the Win32 services, the two windows that use
// them, and the message loop.
#include <windows.h>

#include <commctrl.h>

#include "app/build_settings.h"
#include "app/customize_window.h"
#include "app/error_text.h"
#include "app/last_resort.h"
#include "app/main_window.h"
#include "app/program_name.h"
#include "app/services.h"
#include "app/ui/error_box.h"
#include "app/ui/message_loop.h"
#include "app/ui/startup_trace.h"
#include "platform/version_info.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/winsock_on_first_use.h"

namespace {

namespace win32 = vantrel::platform::win32;

// The real implementations of every service the windows use.
struct Win32Services {
  win32::Win32FileSystem files;
  win32::Win32Profile profile;
  win32::Win32Folders folders;
  win32::Win32GameFileDialog game_dialog;
  win32::Win32Question question;
  win32::Win32Screen screen;
  win32::Win32Shell shell;
  win32::Win32AppendingFile journal_file;
  win32::Win32Clock clock;
  // Winsock loads with the first update check, not with the program.
  win32::WinsockOnFirstUse transport;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  VANTREL_TRACE_BEGIN();
  Win32Services system;
  vantrel::run::BackupRecord backup;
  const vantrel::app::LastResort last_resort(system.files, system.folders, backup);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES |
                                                     ICC_UPDOWN_CLASS | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  VANTREL_TRACE_MARK("common controls");
  vantrel::app::ui::SetErrorBoxStyle({vantrel::app::kProgramName, &vantrel::app::ErrorBoxText});

  // Read once: the executable does not change while it runs.
  const std::string version = vantrel::platform::OwnFileVersionString();
  const vantrel::run::JournalServices journal{system.journal_file, system.clock, version};
  const vantrel::app::Services services{
      {system.files, system.profile, system.folders, system.game_dialog, system.question,
       system.screen, system.shell, backup, &journal},
      system.transport,
      vantrel::app::kUpdateUrl,
      version};
  VANTREL_TRACE_MARK("services and the version read");

  vantrel::app::CustomizeWindow customize_window(vantrel::app::ui::SystemAnimation);  // hidden
  VANTREL_TRACE_MARK("customize window, the rest");
  vantrel::app::MainWindow main_window(services, customize_window);  // shown at the end of its creation
  VANTREL_TRACE_MARK("main window, the rest");
  main_window.SetQuitOnDestroy(true);
  // Dialogs, questions and shell windows belong to the main window.
  system.game_dialog.SetOwner(main_window.hwnd());
  system.question.SetOwner(main_window.hwnd());
  system.shell.SetOwner(main_window.hwnd());
  VANTREL_TRACE_FIRST_PAINT();
  return vantrel::app::ui::RunMessageLoop();
}
