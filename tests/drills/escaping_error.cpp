// A program that fails as a fault of ours would: after a Run has written the benchmark settings,
// an error escapes every handler. It installs what the program's start installs, so the test that
// starts it can check that the user's file came back on the way out.
//   escaping_error uncaught | crash | window-procedure
// Exit code 2: the run's state was not there to restore (the test would prove nothing).
#include <windows.h>

#include <string>

#include "platform/error.h"
#include "platform/win32/last_resort.h"
#include "platform/win32/win32_platform.h"
#include "run/engine_config.h"
#include "run/locations.h"

namespace {

// A window procedure outside the window layer, whose exception meets the system's own frames.
LRESULT CALLBACK ThrowingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) throw vantrel::platform::Error("escaped from a window procedure");
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantrel;
  platform::win32::Win32FileSystem files;
  platform::win32::Win32Profile profile;
  platform::win32::Win32Folders folders;
  run::BackupRecord backup;
  const platform::win32::LastResort last_resort([&] { run::Restore(files, folders, backup); });
  run::BackupAndWrite(run::BenchmarkSelections{}, {files, profile, folders}, backup);
  if (!files.Exists(run::BackupFile(folders))) return 2;

  const std::string how = argc > 1 ? argv[1] : "";
  if (how == "uncaught") throw platform::Error("escaped");
  if (how == "crash") RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
  if (how == "window-procedure") {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = ThrowingProc;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.lpszClassName = "EscapingError";
    RegisterClassA(&window_class);
    HWND window = CreateWindowA("EscapingError", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SendMessageA(window, WM_USER, 0, 0);
  }
  return 0;
}
