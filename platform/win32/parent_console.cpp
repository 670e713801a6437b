#include "platform/win32/parent_console.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/win32/system_function.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {

HANDLE& StandardError() {
  static HANDLE handle = INVALID_HANDLE_VALUE;
  return handle;
}

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

}  // namespace

bool OpenStandardError() {
  HANDLE& handle = StandardError();
  if (Usable(handle)) return true;
  // A redirection or a pipe is inherited as the standard handle, even by a GUI program.
  handle = GetStdHandle(STD_ERROR_HANDLE);
  if (Usable(handle)) return true;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
  return Usable(handle);
}

void WriteStandardError(std::string_view text) {
  const HANDLE handle = StandardError();
  if (!Usable(handle)) return;
  const std::string line = std::string(text) + "\r\n";
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring wide = Utf16Replacing(line);
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }
}

std::vector<std::string> CommandLineArguments() {
  // The shell that splits it is loaded only for a line that may hold an option: a start without one
  // loads nothing more.
  const std::wstring_view line = GetCommandLineW();
  if (line.find(L'/') == std::wstring_view::npos) return {};
  static const auto split = SystemFunction<decltype(CommandLineToArgvW)>("shell32.dll", "CommandLineToArgvW");
  int count = 0;
  LPWSTR* words = split(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (words == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(words[i]));
  LocalFree(words);
  return arguments;
}

}  // namespace vantrel::platform::win32
