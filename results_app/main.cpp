// The results program's start and its composition root: the Win32 services, the results window and
// the message loop.
#include <windows.h>

#include <commctrl.h>

#include "ui/error_text.h"
#include "resources/program_name.h"
#include "platform/win32/win32_chart_folder.h"
#include "platform/win32/win32_export_file.h"
#include "platform/win32/win32_folders.h"
#include "results_app/results_window.h"
#include "ui/error_box.h"
#include "ui/message_loop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  // Set before the window, whose constructor already starts a reading that may fail into the error
  // box.
  vantrel::ui::SetErrorBoxStyle({vantrel::resources::kProgramName, &vantrel::ui::ErrorBoxText});

  namespace win32 = vantrel::platform::win32;
  // The services are declared before the window, which keeps references to them: locals go in
  // reverse order, so the window and its reading thread end first.
  win32::Win32Folders folders;
  win32::Win32ChartFolder charts;
  win32::Win32SaveDialog save_dialog;
  win32::Win32FileWriter writer;

  vantrel::results_app::ResultsWindow window({folders, charts, save_dialog, writer});  // shown
  window.SetQuitOnDestroy(true);
  // The handle exists only now; the window reaches this same dialog through its reference.
  save_dialog.SetOwner(window.hwnd());
  return vantrel::ui::RunMessageLoop();
}
