// The results program's start and its composition root: the Win32 services, the results window and
// the message loop.
#include <windows.h>

#include <commctrl.h>

#include "ui/error_text.h"
#include "resources/program_name.h"
#include "platform/version_info.h"
#include "platform/win32/win32_chart_folder.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_export_file.h"
#include "platform/win32/win32_game_processes.h"
#include "platform/win32/last_resort.h"
#include "platform/win32/win32_graphics_driver.h"
#include "platform/win32/win32_platform.h"
#include "results_app/results_window.h"
#include "run/engine_config.h"
#include "ui/error_box.h"
#include "ui/message_loop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // A copy of the program asked for the graphics driver answers and ends, touching nothing else.
  if (vantrel::platform::win32::AsksForGraphicsDriver(GetCommandLineW()))
    return vantrel::platform::win32::AnswerGraphicsDriver();
  vantrel::ui::SetErrorBoxStyle({vantrel::resources::kProgramName, &vantrel::ui::ErrorBoxText});
  namespace win32 = vantrel::platform::win32;
  win32::Win32Folders folders;
  win32::Win32ChartFolder charts;
  win32::Win32SaveDialog save_dialog;
  win32::Win32OpenDialog open_dialog;
  win32::Win32FileWriter writer;
  win32::Win32Clipboard clipboard;
  // A series that runs itself: the Run's own services, and the claim that tells the main program
  // that a series holds the configuration's backup.
  win32::Win32FileSystem files;
  win32::Win32Profile profile;
  win32::Win32GameProcesses games;
  win32::Win32GameFileDialog game_dialog;
  win32::Win32Question question(nullptr, vantrel::resources::kProgramName);
  win32::Win32Clock clock;
  win32::GraphicsDriverReader graphics;  // read once the window is there
  win32::Win32Machine machine(&graphics);
  win32::Win32AppendingFile journal_file;
  win32::Win32Claims claims;
  vantrel::run::BackupRecord backup{.claims = &claims};
  // Only a backup a series of its own made or took over is this program's to put back: any other
  // belongs to the main program, or waits for its next start.
  const auto put_back_held = [&] {
    if (backup.holds) vantrel::run::Restore(files, folders, backup);
  };
  const win32::LastResort last_resort(put_back_held);
  const vantrel::run::JournalServices journal{journal_file, clock, vantrel::platform::OwnFileVersionString(), &machine};
  const vantrel::results_app::RepeatServices repeat{files,    profile, games,  game_dialog,
                                                    question, clock,   backup, &journal};

  return vantrel::ui::RunShowingErrors(
      [&] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        vantrel::results_app::ResultsWindow window(
            {folders, charts, save_dialog, writer, &repeat, &clipboard, &open_dialog});  // shown
        window.SetQuitOnDestroy(true);
        save_dialog.SetOwner(window.hwnd());
        open_dialog.SetOwner(window.hwnd());
        clipboard.SetOwner(window.hwnd());
        game_dialog.SetOwner(window.hwnd());
        question.SetOwner(window.hwnd());
        graphics.Start();
        return vantrel::ui::RunMessageLoop();
      },
      put_back_held);
}
