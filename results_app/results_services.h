#pragma once
// What the results window and its parts reach the system through.
#include "platform/chart_folder.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/export_file.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/game_processes.h"
#include "platform/profile.h"
#include "run/engine_config.h"
#include "run/run_journal.h"

namespace vantrel::results_app {

// What a series that runs itself needs besides; every reference outlives the window.
struct RepeatServices {
  platform::FileSystem& files;
  platform::Profile& profile;
  platform::GameProcesses& games;
  platform::GameFileDialog& game_dialog;
  platform::Question& question;
  platform::Clock& clock;
  // The program's own, with its claim: the main program sees that a series holds the backup.
  run::BackupRecord& backup;
  const run::JournalServices* journal = nullptr;
};

// What the results window reaches the system through; every reference outlives the window.
struct ResultsServices {
  platform::Folders& folders;
  platform::ChartFolder& charts;
  platform::SaveDialog& save_dialog;
  platform::FileWriter& writer;
  // None: no series can be run from the window ("Run again..." stays disabled).
  const RepeatServices* repeat = nullptr;
  // None: nothing can be copied.
  platform::Clipboard* clipboard = nullptr;
  // None: no plan's file can be run ("Run plan..." stays disabled).
  platform::OpenDialog* open_dialog = nullptr;
};

}  // namespace vantrel::results_app
