// How long another program's window takes to answer, for `control_probe answering`,
// `started-answering` and `close-timed`.
#include "tests/blackbox/probe.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Times another process's window from outside, either by sending it empty messages with a time
// limit or by watching it hide and vanish after a close request. Answering reads the first edit
// box through EditText after each answer, and that text decides when it stops.
std::string probe::EditText(HWND window) {
  HWND edit = FindWindowExA(window, nullptr, "Edit", nullptr);
  if (edit == nullptr) return {};
  std::vector<char> text(4096, '\0');
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, 60000,
                      &ignored);
  return text.data();
}

int probe::Answering(HWND window, const std::string& prefix, int count, bool first_waits) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id);
  int answers = 0;
  ULONGLONG slowest = 0;
  std::string text;
  // Goes on while fewer than `count` answers have come, or the text is empty or still begins with
  // `prefix`. A window without an edit box also reads as empty, and an empty prefix matches any
  // text.
  do {
    const ULONGLONG start = GetTickCount64();
    DWORD_PTR ignored = 0;
    // The window shows before its thread takes its first message: the first answer comes once
    // start-up is over, however long that takes on a busy machine.
    const UINT limit = answers == 0 && first_waits ? 60000 : kFrozenMs;
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, limit, &ignored)) {
      std::printf("did not answer within %u ms after %d answers\n", limit, answers);
      return 1;
    }
    // A first answer given the long limit is start-up time and stays out of the slowest.
    if (limit == kFrozenMs) slowest = std::max(slowest, GetTickCount64() - start);
    ++answers;
    text = EditText(window);
    Sleep(10);
  } while (answers < count || text.empty() || text.compare(0, prefix.size(), prefix) == 0);
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  const bool measured = process != nullptr && GetProcessMemoryInfo(process, &memory, sizeof memory);
  std::printf("answers=%d slowest_ms=%llu (goal <= 100) peak_ws_kib=%lu\n%s\n", answers, slowest,
              measured ? static_cast<unsigned long>(memory.PeakWorkingSetSize / 1024) : 0ul, text.c_str());
  if (process != nullptr) CloseHandle(process);
  return 0;
}

int probe::CloseTimed(HWND window) {
  const ULONGLONG start = GetTickCount64();
  // Both times count from before the request. A destroyed window is also not visible, so the first
  // wait ends even if hiding was skipped.
  if (!PostMessageA(window, WM_CLOSE, 0, 0)) return 1;
  while (IsWindowVisible(window)) Sleep(5);
  const ULONGLONG hidden = GetTickCount64() - start;
  while (IsWindow(window)) Sleep(5);
  std::printf("hidden_ms=%llu closed_ms=%llu\n", hidden, GetTickCount64() - start);
  return 0;
}
