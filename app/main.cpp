// The program's start: the main window, the customize window (hidden), and the message loop.
#include <windows.h>

#include <commctrl.h>

#include "app/form1.h"
#include "app/form2.h"
#include "app/last_resort.h"
#include "app/ui/message_loop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  vantrel::app::InstallLastResort(vantrel::app::RestoreConfigurationOnTheWayOut);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES |
                                                     ICC_UPDOWN_CLASS | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);

  vantrel::app::TForm1 form1;  // shown at the end of its creation
  form1.SetQuitOnDestroy(true);
  vantrel::app::TForm2 form2;  // hidden
  form1.SetCustomizeWindow(&form2);
  return vantrel::app::ui::RunMessageLoop();
}
