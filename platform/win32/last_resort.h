#pragma once
// What stands behind the one place that catches a handler's errors: an error that escapes it
// anyway (a fault of ours) still ends the program, but never with the benchmark settings left in
// place of the user's own.
#include <functional>

namespace vantrel::platform::win32 {

// For as long as it lives (the program's main function), an exception nobody caught
// (std::terminate) and a crash the system would end the program for (the unhandled-exception
// filter) both call `restore` once, on the thread that failed; then the program ends as it would
// have without it. `restore` puts the configuration file back as the program's close does, with
// what it needs bound in; what it throws can only go to stderr: no window is left to show it.
class LastResort {
 public:
  explicit LastResort(std::function<void()> restore);
  ~LastResort();
  LastResort(const LastResort&) = delete;
  LastResort& operator=(const LastResort&) = delete;
};

}  // namespace vantrel::platform::win32
