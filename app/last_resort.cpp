#include "app/last_resort.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace vantrel::app {
namespace {

struct RestoreWith {
  platform::FileSystem& files;
  platform::Folders& folders;
  run::BackupRecord& backup;
};

std::atomic<RestoreWith*> installed{nullptr};
std::terminate_handler previous_terminate = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER previous_filter = nullptr;
std::atomic_flag restored = ATOMIC_FLAG_INIT;

// Both ways out may come one after the other (a crash inside the restore, say): one try only.
void RestoreOnce() {
  RestoreWith* with = installed.load();
  if (with == nullptr || restored.test_and_set()) return;
  try {
    run::Restore(with->files, with->folders, with->backup);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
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

LastResort::LastResort(platform::FileSystem& files, platform::Folders& folders, run::BackupRecord& backup) {
  installed.store(new RestoreWith{files, folders, backup});
  previous_terminate = std::set_terminate(OnTerminate);
  previous_filter = SetUnhandledExceptionFilter(OnUnhandledException);
}

// What it was given ends with the main function: an error on the way out after that finds nothing.
LastResort::~LastResort() {
  SetUnhandledExceptionFilter(previous_filter);
  std::set_terminate(previous_terminate);
  delete installed.exchange(nullptr);
}

}  // namespace vantrel::app
