#pragma once
// The player's configuration put back from a backup the results program finds: one left by a
// program that was ended midway, at the start, and one its own series still holds, at the close.
#include "results_app/results_services.h"

namespace vantrel::results_app {

// A backup that no running program holds goes back, by the Run's rules; without a series' services,
// nothing is done.
void PutBackLeftBackup(const ResultsServices& services);
// A backup the program's own series holds still goes back; what fails is shown in the error box,
// and the backup then waits for the next start.
void PutBackHeldBackup(const ResultsServices& services);

}  // namespace vantrel::results_app
