#pragma once
#include <cstddef>
#include <optional>
#include <string>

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

// What this run of the program knows of the backup: set when one of its Runs made it, with the
// length it had then. A backup it did not make was left by a run of the program that never closed.
struct BackupRecord {
  std::optional<std::size_t> made_with_size;
};

// Backs up the configuration file (never over an existing backup) and writes the run's values.
// Does nothing when the file doesn't exist. The backup is written under a temporary name, checked
// against the file byte for byte and only then given its name; when that fails, no partial backup
// is left and Error("Unable to back up <path>") is thrown before anything is written. After the
// writes, the file on disk must hold each of them and the rest of what it held before, or
// Error("Unable to write to <path>") is thrown.
void BackupAndWrite(const BenchmarkSelections& selections, const ConfigEnvironment& env, BackupRecord& record);

// Puts the backup back over the configuration file, when there is a backup; a read-only file
// included. The backup must be readable, and as long as when it was made if this run of the
// program made it; it then takes the file's place in one step. A backup this run did not make
// keeps the file it replaces as UTEngine.ini.replaced (one generation), since the player may have
// changed it since. Throws Error("Unable to restore <path>") when the backup could not take the
// file's place; the file is then as it was and the backup stays for the next try. A configuration
// file that is a link gets the backup's contents in the file it leads to, and keeps being the link;
// the backup is then deleted, or Error("Unable to delete <backup path>") tells that it could not be.
void Restore(platform::FileSystem& files, platform::Folders& folders, BackupRecord& record);

}  // namespace vantrel::run
