#pragma once
#include <string>

#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "run/engine_config.h"
#include "run/run_journal.h"
#include "run/selections.h"

namespace vantrel::run {

struct RunEnvironment {
  platform::FileSystem& files;
  platform::Profile& profile;
  platform::Folders& folders;
  platform::GameFileDialog& game_dialog;
  platform::Question& question;
  platform::Screen& screen;
  platform::Shell& shell;
  // Whether a Run made the configuration file's backup, which the close puts back.
  BackupRecord& backup;
  // Where the run journal goes; none: the Run keeps no journal.
  const JournalServices* journal = nullptr;
  // The series the Run is a launch of, for its journal line; none: the main program's own Run.
  const SeriesTag* series = nullptr;
};

inline constexpr const char* kResolutionQuestion = "The selected resolution is not supported. Continue?";

// The game's command line for the selections (mode "bot": a bot match; anything else: a fly-through).
std::string BuildCommandLine(const BenchmarkSelections& selections);
// What the game is started with for the selections: its map, mode and command line.
Launch LaunchFor(const BenchmarkSelections& selections, std::string executable = {});

// Locates the game, writes the configuration, asks before a resolution larger than the screen and
// starts the game, noting the launch in the run journal once the shell has accepted it. Throws Error on the failures
// the user must hear about. `env.backup` learns whether this Run made the configuration file's backup.
void RunCommand(const BenchmarkSelections& selections, const RunEnvironment& env);

}  // namespace vantrel::run
