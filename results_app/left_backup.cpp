#include "results_app/left_backup.h"

#include "platform/error.h"
#include "run/locations.h"
#include "ui/error_box.h"

namespace vantrel::results_app {

// Left by a program that was ended midway (a series whose program was killed, say).
void PutBackLeftBackup(const ResultsServices& services) {
  if (services.repeat == nullptr) return;
  const RepeatServices& repeat = *services.repeat;
  const std::string backup = run::BackupFile(services.folders);
  if (!repeat.files.Exists(backup) || (repeat.backup.claims && repeat.backup.claims->HeldElsewhere(backup))) return;
  run::Restore(repeat.files, services.folders, repeat.backup);
}

// Held by a series whose configuration could not be put back: the close tries again.
void PutBackHeldBackup(const ResultsServices& services) {
  if (services.repeat == nullptr || !services.repeat->backup.holds) return;
  try {
    run::Restore(services.repeat->files, services.folders, services.repeat->backup);
  } catch (const platform::Error& error) {
    ui::ShowErrorBox(error.what());  // the close goes ahead after the report
  }
}

}  // namespace vantrel::results_app
