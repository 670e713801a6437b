// The results program's start and its composition root: the Win32 services, the results window and
// the message loop; and, run from a script as `/run PLANFILE [/report FILE]`, the plan in that
// window without a question, what would be a box on standard error, how it went in the exit code.
#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "ui/error_text.h"
#include "resources/program_name.h"
#include "platform/version_info.h"
#include "platform/win32/win32_chart_folder.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_export_file.h"
#include "platform/win32/win32_game_processes.h"
#include "platform/win32/last_resort.h"
#include "platform/win32/parent_console.h"
#include "platform/win32/win32_graphics_driver.h"
#include "platform/win32/win32_platform.h"
#include "repeat/plan_command.h"
#include "results_app/results_window.h"
#include "run/engine_config.h"
#include "ui/error_box.h"
#include "ui/message_loop.h"

namespace {

// Run from a script, nobody is asked: the one question a plan meets, at a close, is answered yes.
class NobodyAsked : public vantrel::platform::Question {
 public:
  bool AskYesNo(const std::string&) override { return true; }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // A copy of the program asked for the graphics driver answers and ends, touching nothing else.
  if (vantrel::platform::win32::AsksForGraphicsDriver(GetCommandLineW()))
    return vantrel::platform::win32::AnswerGraphicsDriver();
  namespace win32 = vantrel::platform::win32;
  namespace repeat = vantrel::repeat;
  std::optional<repeat::PlanCommand> command;
  try {
    command = repeat::ReadPlanCommand(win32::CommandLineArguments());
  } catch (const repeat::CommandLineError& error) {
    win32::OpenStandardError();
    win32::WriteStandardError(error.what());
    return static_cast<int>(repeat::PlanExit::kCommandLine);
  }
  if (command) win32::OpenStandardError();
  vantrel::ui::SetErrorBoxStyle(
      {vantrel::resources::kProgramName, &vantrel::ui::ErrorBoxText, command ? &win32::WriteStandardError : nullptr});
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
  NobodyAsked nobody;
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
  const vantrel::results_app::RepeatServices repeat_services{
      files, profile, games,   game_dialog, command ? static_cast<vantrel::platform::Question&>(nobody) : question,
      clock, backup,  &journal};
  // The plan is read, and its game found, before anything runs or shows.
  std::optional<repeat::PlanToRun> plan;
  if (command) {
    try {
      plan = repeat::PlanOfCommand(*command, files);
    } catch (const repeat::PlanRefusal& refusal) {
      win32::WriteStandardError(refusal.what());
      return static_cast<int>(refusal.exit());
    }
  }
  int plan_exit = static_cast<int>(repeat::PlanExit::kStopped);

  return vantrel::ui::RunShowingErrors(
      [&] {
        INITCOMMONCONTROLSEX controls{sizeof controls,
                                      ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        vantrel::results_app::ResultsWindow window(
            {folders, charts, save_dialog, writer, &repeat_services, &clipboard, &open_dialog});  // shown
        window.SetQuitOnDestroy(true);
        save_dialog.SetOwner(window.hwnd());
        open_dialog.SetOwner(window.hwnd());
        clipboard.SetOwner(window.hwnd());
        game_dialog.SetOwner(window.hwnd());
        question.SetOwner(window.hwnd());
        graphics.Start();
        if (plan) {
          window.on_plan_ended = [&](const vantrel::results_app::PlanResult& result) {
            const repeat::PlanExit exit = repeat::EndOfCommand(
                *command, result.exit, window.PlanPage(result.outcome.plan_id), writer, &win32::WriteStandardError);
            if (exit != repeat::PlanExit::kCompleted) win32::WriteStandardError("The plan " + result.outcome.ending);
            plan_exit = static_cast<int>(exit);
            // Once the plan's part has let go: the close then finds nothing running.
            PostMessageW(window.hwnd(), WM_CLOSE, 0, 0);
          };
          window.RunPlan(std::move(plan->plan));
        }
        const int loop = vantrel::ui::RunMessageLoop();
        return plan ? plan_exit : loop;
      },
      put_back_held);
}
