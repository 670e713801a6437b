#pragma once
// What stands behind the one place that catches a handler's errors: an error that escapes it
// anyway (a fault of ours) still ends the program, but never with the benchmark settings left in
// place of the user's own.
namespace vantrel::app {

// Installed once, first thing at start-up. An exception nobody caught (std::terminate) and a crash
// the system would end the program for (the unhandled-exception filter) both run `restore` once,
// then let the program end as it would have without it.
void InstallLastResort(void (*restore)());

// The restore the program installs: the configuration file from its backup, when there is one, as
// the main window's close does it. A failure can only go to stderr: no window is left to show it.
void RestoreConfigurationOnTheWayOut();

}  // namespace vantrel::app
