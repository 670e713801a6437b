#include "app/last_resort.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_folders.h"
#include "run/engine_config.h"

namespace vantrel::app {
namespace {

void (*installed_restore)() = nullptr;
std::terminate_handler previous_terminate = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER previous_filter = nullptr;
std::atomic_flag restored = ATOMIC_FLAG_INIT;

// Both ways out may come one after the other (a crash inside the restore, say): one try only.
void RestoreOnce() {
  if (installed_restore != nullptr && !restored.test_and_set()) installed_restore();
}

[[noreturn]] void OnTerminate() {
  RestoreOnce();
  // The runtime's own handler names the exception on stderr and aborts.
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
  RestoreOnce();
  return previous_filter != nullptr ? previous_filter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void InstallLastResort(void (*restore)()) {
  installed_restore = restore;
  previous_terminate = std::set_terminate(OnTerminate);
  previous_filter = SetUnhandledExceptionFilter(OnUnhandledException);
}

void RestoreConfigurationOnTheWayOut() {
  try {
    platform::win32::Win32FileSystem files;
    platform::win32::Win32Folders folders;
    // What the window knew of the backup is out of reach here: taken as not made by this run of
    // the program, the file it replaces is kept beside it.
    run::BackupRecord unknown;
    run::Restore(files, folders, unknown);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
}

}  // namespace vantrel::app
