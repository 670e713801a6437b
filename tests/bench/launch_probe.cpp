// Starts a GUI program, measures the time until its first top-level window is visible and the
// program has gone idle (its first paint is done), then its peak working set, and closes it.
// Usage: launch_probe <program.exe>   Prints: startup_ms=<ms> peak_ws_kib=<KiB>
#include <windows.h>
#include <psapi.h>

#include <cstdio>

namespace {

struct Search {
  DWORD pid;
  HWND found;
};

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM lp) {
  auto* search = reinterpret_cast<Search*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->pid && IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == nullptr) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

double Now(LARGE_INTEGER frequency) {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: launch_probe <program.exe>\n");
    return 2;
  }
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);

  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  char command[MAX_PATH + 2];
  std::snprintf(command, sizeof command, "\"%s\"", argv[1]);
  const double start = Now(frequency);
  if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    std::fprintf(stderr, "cannot start %s (%lu)\n", argv[1], GetLastError());
    return 1;
  }
  Search search{pi.dwProcessId, nullptr};
  // Bounded: 60 s at most (a fresh Wine prefix makes the very first start slow).
  while (search.found == nullptr && Now(frequency) - start < 60000) {
    WaitForInputIdle(pi.hProcess, 10);
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) Sleep(1);
  }
  if (search.found == nullptr) {
    std::fprintf(stderr, "no window appeared\n");
    TerminateProcess(pi.hProcess, 1);
    return 1;
  }
  // The window's own thread answers only after it has handled what came before (its first paint).
  DWORD_PTR ignored;
  SendMessageTimeoutA(search.found, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
  WaitForInputIdle(pi.hProcess, 5000);
  const double startup_ms = Now(frequency) - start;

  Sleep(500);  // shown and idle
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(pi.hProcess, &counters, sizeof counters);

  PostMessageA(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  std::printf("startup_ms=%.1f peak_ws_kib=%lu\n", startup_ms,
              static_cast<unsigned long>(counters.PeakWorkingSetSize / 1024));
  return 0;
}
