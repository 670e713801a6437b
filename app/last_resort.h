#pragma once
// What stands behind the one place that catches a handler's errors: an error that escapes it
// anyway (a fault of ours) still ends the program, but never with the benchmark settings left in
// place of the user's own.
#include "platform/file_system.h"
#include "platform/folders.h"
#include "run/engine_config.h"

namespace vantrel::app {

// For as long as it lives (the program's main function), an exception nobody caught
// (std::terminate) and a crash the system would end the program for (the unhandled-exception
// filter) both put the configuration file back from its backup once, as the main window's close
// does, with the services and the backup record it was given; then the program ends as it would
// have without it. A failure of the restore can only go to stderr: no window is left to show it.
class LastResort {
 public:
  LastResort(platform::FileSystem& files, platform::Folders& folders, run::BackupRecord& backup);
  ~LastResort();
  LastResort(const LastResort&) = delete;
  LastResort& operator=(const LastResort&) = delete;
};

}  // namespace vantrel::app
