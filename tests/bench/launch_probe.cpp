// Starts a GUI program and measures the time from process start until its main window exists and
// has painted once, then its peak working set once the window is fully shown and the program idle,
// and closes it.
// Usage: launch_probe <program.exe> [READING]  Prints: startup_ms=<ms> peak_ws_kib=<KiB>
//        With READING, the start ends only once the window's first edit box holds a text that does
//        not begin with READING (a program that reads on a thread of its own has put what it read
//        in place of its progress), and the tree has painted that.
//        launch_probe --keep-desktop <file>  Holds Wine's desktop open while <file> exists.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>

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

bool PaintPending(HWND hwnd) { return IsWindowVisible(hwnd) && GetUpdateRect(hwnd, nullptr, FALSE); }

BOOL CALLBACK FindPaintPending(HWND hwnd, LPARAM lp) {
  if (!PaintPending(hwnd)) return TRUE;
  *reinterpret_cast<bool*>(lp) = true;
  return FALSE;
}

bool TreePaintPending(HWND top) {
  bool pending = PaintPending(top);
  if (!pending) EnumChildWindows(top, FindPaintPending, reinterpret_cast<LPARAM>(&pending));
  return pending;
}

// Returns once the window's thread has taken a sent message from its queue, which it does only
// between handlers: whatever handler ran before (a paint) has ended.
bool Answers(HWND hwnd) {
  DWORD_PTR ignored;
  return SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored) != 0;
}

// A layered window counts as shown once its opacity is full: a program that fades in keeps
// growing until then.
bool FullyShown(HWND hwnd) {
  if ((GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) return true;
  BYTE alpha = 0;
  DWORD flags = 0;
  if (!GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags)) return true;
  return (flags & LWA_ALPHA) == 0 || alpha == 255;
}

// The first edit box's text has come and is not the reading's progress. Asked of the window's
// thread, like every text of another process's control.
bool ReadingOver(HWND top, const char* reading) {
  HWND edit = FindWindowExA(top, nullptr, "Edit", nullptr);
  if (edit == nullptr) return true;
  char text[256] = {};
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000,
                           &ignored)) {
    return false;
  }
  return text[0] != '\0' && std::strncmp(text, reading, std::strlen(reading)) != 0;
}

double Now(LARGE_INTEGER frequency) {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Wine starts its desktop process with the first window of a session and ends it a moment after
// the last program has gone; a desktop is always there on Windows. One hidden window keeps it, so
// every start measured finds it running, as a start on Windows would.
int KeepDesktop(const char* while_exists) {
  HWND keeper = CreateWindowExA(0, "STATIC", "desktop keeper", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  for (int i = 0; i < 36000 && GetFileAttributesA(while_exists) != INVALID_FILE_ATTRIBUTES; ++i) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(100);
  }
  DestroyWindow(keeper);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--keep-desktop") == 0) return KeepDesktop(argv[2]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: launch_probe <program.exe> [READING] | --keep-desktop <file>\n");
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
  // Every wait is bounded: 60 s at most (a fresh Wine prefix makes the very first start slow).
  auto within = [&](double ms) { return Now(frequency) - start < ms; };
  Search search{pi.dwProcessId, nullptr};
  while (search.found == nullptr && within(60000)) {
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) Sleep(1);
  }
  if (search.found == nullptr) {
    std::fprintf(stderr, "no window appeared\n");
    TerminateProcess(pi.hProcess, 1);
    return 1;
  }
  // Painted once: the program has reached its message loop, no window of the tree has a paint
  // pending, and the last paint handler has returned. No reliance on WaitForInputIdle, which Wine
  // may signal before the first paint.
  const char* reading = argc >= 3 ? argv[2] : nullptr;
  bool pending = true;
  while (within(60000)) {
    Answers(search.found);
    const bool read = reading == nullptr || ReadingOver(search.found, reading);
    pending = !read || TreePaintPending(search.found);
    if (!pending) break;
    Sleep(read ? 0 : 1);  // while it reads, the probe leaves the processor to it
  }
  Answers(search.found);
  const double startup_ms = Now(frequency) - start;
  if (pending) std::fprintf(stderr, "the window never finished painting\n");

  while (!FullyShown(search.found) && IsWindow(search.found) && within(60000)) Sleep(10);
  Sleep(500);  // idle
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(pi.hProcess, &counters, sizeof counters);

  PostMessageA(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  if (pending) return 1;
  std::printf("startup_ms=%.1f peak_ws_kib=%lu\n", startup_ms,
              static_cast<unsigned long>(counters.PeakWorkingSetSize / 1024));
  return 0;
}
