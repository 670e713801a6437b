// The program's start and its one composition root: the Win32 services, the two windows that use
// them, and the message loop.
#include <windows.h>

#include <commctrl.h>

#include "app/customize_window.h"
#include "ui/error_text.h"
#include "app/main_window.h"
#include "platform/win32/last_resort.h"
#include "resources/program_name.h"
#include "app/system_services.h"
#include "run/engine_config.h"
#include "platform/win32/win32_graphics_driver.h"
#include "ui/error_box.h"
#include "ui/message_loop.h"
#include "ui/startup_trace.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // A copy of the program asked for the graphics driver answers and ends, touching nothing else.
  if (vantrel::platform::win32::AsksForGraphicsDriver(GetCommandLineW()))
    return vantrel::platform::win32::AnswerGraphicsDriver();
  VANTREL_TRACE_BEGIN();
  vantrel::ui::SetErrorBoxStyle({vantrel::resources::kProgramName, &vantrel::ui::ErrorBoxText});
  vantrel::app::SystemServices system;
  const vantrel::app::Services& services = system.services();
  const vantrel::platform::win32::LastResort last_resort(
      [&services] { vantrel::run::Restore(services.files, services.folders, services.backup); });
  VANTREL_TRACE_MARK("services and the version read");
  // A failure before the main window shows (its banner, say) has changed nothing yet.
  const auto put_back_held = [&services] {
    if (services.backup.holds) vantrel::run::Restore(services.files, services.folders, services.backup);
  };
  return vantrel::ui::RunShowingErrors(
      [&] {
        INITCOMMONCONTROLSEX controls{sizeof controls,
                                      ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        VANTREL_TRACE_MARK("common controls");

        vantrel::app::CustomizeWindow customize_window(vantrel::ui::SystemAnimation);  // hidden
        VANTREL_TRACE_MARK("customize window, the rest");
        vantrel::app::MainWindow main_window(services, customize_window);  // shown at the end of its creation
        VANTREL_TRACE_MARK("main window, the rest");
        main_window.SetQuitOnDestroy(true);
        system.SetOwner(main_window.hwnd());
        system.StartReadingGraphicsDriver();
        VANTREL_TRACE_FIRST_PAINT();
        return vantrel::ui::RunMessageLoop();
      },
      put_back_held);
}
