#pragma once
#include <string>

#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "run/selections.h"

namespace vantrel::run {

// Writes one run's values into the configuration file. Holds only the path; every write goes
// straight to the file. Flushes when done and once more when released.
class IniWriter {
 public:
  IniWriter(platform::Profile& profile, std::string path);
  ~IniWriter();
  IniWriter(const IniWriter&) = delete;
  IniWriter& operator=(const IniWriter&) = delete;

  // Throws Error("Unable to write to <path>") when the write fails.
  void WriteValue(const std::string& section, const std::string& key, const std::string& value);
  void Flush();

 private:
  platform::Profile& profile_;
  std::string path_;
};

struct ConfigEnvironment {
  platform::FileSystem& files;
  platform::Profile& profile;
  platform::Folders& folders;
};

// Backs up the configuration file (never over an existing backup) and writes the run's values.
// Does nothing when the file doesn't exist. Throws Error("Unable to back up <path>") when no
// backup exists after the copy, before anything is written.
void BackupAndWrite(const BenchmarkSelections& selections, const ConfigEnvironment& env);

// Puts the backup back over the configuration file, when there is a backup; a read-only file
// included. Throws Error("Unable to restore <path>") when the backup could not take the file's
// place; it then stays for the next try. A configuration file that is a link gets the backup's
// contents in the file it leads to, and keeps being the link; the backup is then deleted, or
// Error("Unable to delete <backup path>") tells that it could not be.
void Restore(platform::FileSystem& files, platform::Folders& folders);

}  // namespace vantrel::run
