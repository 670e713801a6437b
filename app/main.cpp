// The program's start: the main window, the customize window (hidden), and the message loop.
#include <windows.h>

#include <commctrl.h>

#include "app/main_window.h"
#include "app/customize_window.h"
#include "app/last_resort.h"
#include "app/ui/message_loop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  vantrel::app::InstallLastResort(vantrel::app::RestoreConfigurationOnTheWayOut);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES |
                                                     ICC_UPDOWN_CLASS | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);

  vantrel::app::MainWindow main_window;  // shown at the end of its creation
  main_window.SetQuitOnDestroy(true);
  vantrel::app::CustomizeWindow customize_window;  // hidden
  main_window.SetCustomizeWindow(&customize_window);
  return vantrel::app::ui::RunMessageLoop();
}
