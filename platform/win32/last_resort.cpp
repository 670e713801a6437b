#include "platform/win32/last_resort.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace vantrel::platform::win32 {
namespace {

std::atomic<std::function<void()>*> installed{nullptr};
std::terminate_handler previous_terminate = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER previous_filter = nullptr;
std::atomic_flag restored = ATOMIC_FLAG_INIT;

// Both ways out may come one after the other (a crash inside the restore, say): one try only.
void RestoreOnce() {
  const std::function<void()>* restore = installed.load();
  if (restore == nullptr || restored.test_and_set()) return;
  try {
    (*restore)();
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

LastResort::LastResort(std::function<void()> restore) {
  installed.store(new std::function<void()>(std::move(restore)));
  previous_terminate = std::set_terminate(OnTerminate);
  previous_filter = SetUnhandledExceptionFilter(OnUnhandledException);
}

// What it was given ends with the main function: an error on the way out after that finds nothing.
LastResort::~LastResort() {
  SetUnhandledExceptionFilter(previous_filter);
  std::set_terminate(previous_terminate);
  delete installed.exchange(nullptr);
}

}  // namespace vantrel::platform::win32
