#include "platform/win32/win32_game_processes.h"

#include <windows.h>

#include <tlhelp32.h>

#include <functional>
#include <thread>

#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {

std::wstring FileNameOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// Calls `each` with the id of every process of that executable file name; stops when it says so.
void ForEachProcessOf(const std::string& executable, const std::function<bool(DWORD)>& each) {
  const std::wstring name = FileNameOf(Utf16(executable));
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (CompareStringOrdinal(FileNameOf(entry.szExeFile).c_str(), -1, name.c_str(), -1, TRUE) == CSTR_EQUAL &&
        !each(entry.th32ProcessID)) {
      break;
    }
  }
  CloseHandle(snapshot);
}

}  // namespace

bool Win32GameProcesses::Start(const std::string& executable, const std::string& parameters,
                               const std::function<void()>& ended) {
  const std::wstring path = Utf16(executable);
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
  // The parameters reach the game as the command line's tail, exactly: the path is quoted apart.
  std::wstring command_line = L"\"" + path + L"\" " + Utf16(parameters);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    return false;
  }
  CloseHandle(started.hThread);
  if (!ended) {
    CloseHandle(started.hProcess);
    return true;
  }
  // Told at once rather than found at the next look: the time between two runs of a series is the
  // player's. A game outliving the program takes this thread with the program.
  std::thread([process = started.hProcess, ended] {
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
    ended();
  }).detach();
  return true;
}

bool Win32GameProcesses::AnyRunning(const std::string& executable) {
  bool running = false;
  ForEachProcessOf(executable, [&](DWORD) {
    running = true;
    return false;
  });
  return running;
}

void Win32GameProcesses::EndAll(const std::string& executable) {
  ForEachProcessOf(executable, [](DWORD id) {
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
      TerminateProcess(process, 1);
      WaitForSingleObject(process, 5000);  // gone before the configuration is put back
      CloseHandle(process);
    }
    return true;
  });
}

}  // namespace vantrel::platform::win32
