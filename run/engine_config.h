#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/claims.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "run/selections.h"

namespace vantrel::run {

struct ConfigEnvironment {
  platform::FileSystem& files;
  platform::Profile& profile;
  platform::Folders& folders;
};

// What this run of the program knows of the backup and of the configuration file beside it.
struct BackupRecord {
  // Set when one of its Runs made the backup, with the length it had then.
  std::optional<std::size_t> made_with_size;
  // It holds the backup: it made it, or took over one left by a run that ended without putting
  // it back. A backup nobody holds was left by such a run.
  bool holds = false;
  // One of its Runs wrote the benchmark's values into the file since the backup was made: what the
  // file holds of the player's is in the backup, or was kept before the writes.
  bool wrote = false;
  // How copies of the program tell each other that they hold the backup; none: no other copy is
  // looked for.
  platform::Claims* claims = nullptr;
};

// Backs up the configuration file (never over an existing backup) and writes the run's values.
// Does nothing when the file doesn't exist. The backup is written under a temporary name, checked
// against the file byte for byte and only then given its name; when that fails, no partial backup
// is left and Error("Unable to back up <path>") is thrown before anything is written. A backup
// nobody holds was left by a run that never put it back, and the file may hold the player's
// changes since: the file is first kept whole as UTEngine.ini.replaced, by the same rules, and
// this program then holds the backup. A backup another running copy holds stands beside that
// copy's values: nothing is kept, and this program holds it too, so that the last one to let go
// puts it back. After the writes, the file on disk must hold each of them
// and the rest of what it held before, or Error("Unable to write to <path>") is thrown.
void BackupAndWrite(const BenchmarkSelections& selections, const ConfigEnvironment& env, BackupRecord& record);

// Puts the backup back over the configuration file, when there is a backup; a read-only file
// included. A backup another running program holds too is left to that program, which puts it back
// once its game is gone; this one lets go of it. The backup must be readable, and as long as when it was made if this
// run of the program made it; it then takes the file's place in one step. A backup nobody holds keeps the file it
// replaces as UTEngine.ini.replaced (one generation), since the player may have changed it since; not when the file
// holds this program's writes or those of the copy that holds the backup, nor when it is the backup with a Run's keys
// written over it (a game writes back what it read as it quits), and never when it holds nothing of the player's that
// the backup lacks but the benchmark's own keys while an earlier kept file waits: benchmark values never take the place
// of a player's file. Throws Error("Unable to restore <path>") when the backup could not take the file's place; the
// file is then as it was and the backup stays for the next try. A configuration
// file that is a link gets the backup's contents in the file it leads to, and keeps being the link;
// the backup is then deleted, or Error("Unable to delete <backup path>") tells that it could not be.
void Restore(platform::FileSystem& files, platform::Folders& folders, BackupRecord& record);

}  // namespace vantrel::run
