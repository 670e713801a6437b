// Looks at the running program from outside, for the black-box scripts:
//   control_probe center TEXT   prints the screen point in the middle of the visible control of the
//                               main window whose text is TEXT ("x y"), for a real click there
//   control_probe text PREFIX   prints the text of the visible control that starts with PREFIX
//   control_probe answers       exits 0 when the main window answers messages (a program stopped
//                               in a crash dialog does not)
//   control_probe active        exits 0 when the main window is the one that takes the keyboard
//   control_probe close TITLE   asks the top-level window titled TITLE to close (WM_CLOSE), as a
//                               user's click on its close button would
//   control_probe rows TITLE [COUNT [LIST]]
//                               prints the rows of the list (a list view) in the top-level window
//                               titled TITLE, one a line, its cells separated by " | "; only the
//                               first COUNT rows when given; of its LIST-th list (from 0) when given
//   control_probe edit-text TITLE   prints the text of the first edit box of TITLE's window
//   control_probe answering TITLE PREFIX [COUNT]
//                               asks the window titled TITLE, again and again, whether it answers
//                               within a second (frozen otherwise), as long as its first edit box is empty or its text
//                               begins with PREFIX, and at least COUNT times; exits 1 the first time
//                               it does not answer in time. Prints the answers, the slowest, the
//                               process's peak working set and the edit box's text at the end.
//   control_probe started-answering TITLE PREFIX [COUNT]
//                               the same for a window just shown, whose first answer may take as
//                               long as its start-up
//   control_probe click TITLE TEXT   clicks the button of TITLE's window whose text is TEXT
//   control_probe sort TITLE COLUMN  clicks the header of the list's column COLUMN (from 0)
//   control_probe select TITLE ROW...  selects exactly these rows of the list; exits 1 when the
//                               window takes more than a second over one of them
//   control_probe select-in TITLE LIST ROW...  the same in the window's LIST-th list (from 0)
//   control_probe close-timed TITLE  asks the window to close and prints how long it took until it
//                               was hidden and until it was gone
// Exits 1 when the window or the control is not there.
#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Search {
  const char* text;
  bool prefix;
  HWND found;
};

BOOL CALLBACK MatchControl(HWND control, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (!IsWindowVisible(control)) return TRUE;
  char text[512] = {};
  GetWindowTextA(control, text, sizeof text);
  const size_t length = std::strlen(search->text);
  if (search->prefix ? std::strncmp(text, search->text, length) == 0 : std::strcmp(text, search->text) == 0) {
    search->found = control;
    return FALSE;
  }
  return TRUE;
}

HWND FindControl(HWND window, const char* text, bool prefix) {
  Search search{text, prefix, nullptr};
  EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The list view of `window`, which lives in the other process: what its messages point at must be
// memory taken there.
class OtherList {
 public:
  OtherList(HWND window, std::size_t bytes, int index = 0) : list(FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr)) {
    for (; index > 0 && list != nullptr; --index) list = FindWindowExA(window, list, WC_LISTVIEWA, nullptr);
    if (list == nullptr) return;
    DWORD process_id = 0;
    GetWindowThreadProcessId(list, &process_id);
    process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
    if (process != nullptr) {
      remote = static_cast<char*>(VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE));
    }
  }
  ~OtherList() {
    if (remote != nullptr) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    if (process != nullptr) CloseHandle(process);
  }
  OtherList(const OtherList&) = delete;
  OtherList& operator=(const OtherList&) = delete;
  bool Found() const { return remote != nullptr; }

  HWND list;
  HANDLE process = nullptr;
  char* remote = nullptr;
};

int PrintRows(HWND window, int most, int index) {
  constexpr int kChars = 512;
  OtherList other(window, sizeof(LVITEMW) + kChars * sizeof(wchar_t), index);
  if (!other.Found()) return 1;
  HWND list = other.list;
  HANDLE process = other.process;
  char* remote = other.remote;
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  const int rows = std::min(static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)), most);
  for (int row = 0; row < rows; ++row) {
    std::string line;
    for (int column = 0; column < columns; ++column) {
      LVITEMW item{};
      item.iSubItem = column;
      item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
      item.cchTextMax = kChars;
      WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
      SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(remote));
      std::vector<wchar_t> text(kChars, L'\0');
      ReadProcessMemory(process, remote + sizeof(LVITEMW), text.data(), (kChars - 1) * sizeof(wchar_t), nullptr);
      char utf8[kChars * 3] = {};
      WideCharToMultiByte(CP_UTF8, 0, text.data(), -1, utf8, sizeof utf8, nullptr, nullptr);
      line += (column > 0 ? " | " : "") + std::string(utf8);
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

std::string EditText(HWND window) {
  HWND edit = FindWindowExA(window, nullptr, "Edit", nullptr);
  if (edit == nullptr) return {};
  std::vector<char> text(4096, '\0');
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, 60000,
                      &ignored);
  return text.data();
}

// 100 ms is the most a user should wait for the window to react to anything: the slowest answer is
// printed against it. A test fails only on a window that is frozen (no answer within a second): on
// two shared cores a busy machine alone can hold an answering window's thread for 100 ms.
constexpr UINT kFrozenMs = 1000;

int Answering(HWND window, const std::string& prefix, int count, bool first_waits) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id);
  int answers = 0;
  ULONGLONG slowest = 0;
  std::string text;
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

// The list's header, clicked in the middle of the column: the list sorts by it.
int ClickHeader(HWND window, int column) {
  HWND list = FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr);
  if (list == nullptr) return 1;
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  int x = 0;
  for (int i = 0; i < column; ++i) x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, i, 0));
  x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0)) / 2;
  const LPARAM at = MAKELPARAM(x, 5);
  return PostMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at) && PostMessageA(header, WM_LBUTTONUP, 0, at) ? 0 : 1;
}

int SelectRows(HWND window, const std::vector<int>& rows, int index) {
  OtherList other(window, sizeof(LVITEMW), index);
  if (!other.Found()) return 1;
  HWND list = other.list;
  HANDLE process = other.process;
  char* remote = other.remote;
  // The window draws the selected runs' chart, or compares them, while it handles the change.
  const auto set = [&](int row, UINT state) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = state;
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote),
                               SMTO_NORMAL, kFrozenMs, &ignored) != 0;
  };
  bool answered = set(-1, 0);
  for (int row : rows) answered = answered && set(row, LVIS_SELECTED);
  if (!answered) std::printf("did not answer within %u ms\n", kFrozenMs);
  // The memory goes only once the window has surely handled every change.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored);
  return answered ? 0 : 1;
}

int CloseTimed(HWND window) {
  const ULONGLONG start = GetTickCount64();
  if (!PostMessageA(window, WM_CLOSE, 0, 0)) return 1;
  while (IsWindowVisible(window)) Sleep(5);
  const ULONGLONG hidden = GetTickCount64() - start;
  while (IsWindow(window)) Sleep(5);
  std::printf("hidden_ms=%llu closed_ms=%llu\n", hidden, GetTickCount64() - start);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string command = argv[1];
  if (command == "close" && argc >= 3) {
    HWND other = FindWindowA(nullptr, argv[2]);
    return other != nullptr && PostMessageA(other, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (command == "rows" && argc >= 3) {
    HWND other = FindWindowA(nullptr, argv[2]);
    return other != nullptr ? PrintRows(other, argc >= 4 ? std::atoi(argv[3]) : INT_MAX, argc >= 5 ? std::atoi(argv[4]) : 0) : 1;
  }
  if (command == "edit-text" && argc >= 3) {
    HWND other = FindWindowA(nullptr, argv[2]);
    if (other == nullptr) return 1;
    std::printf("%s\n", EditText(other).c_str());
    return 0;
  }
  if (argc >= 3 && (command == "answering" || command == "started-answering" || command == "click" || command == "sort" || command == "select" || command == "select-in" ||
                    command == "close-timed")) {
    HWND other = FindWindowA(nullptr, argv[2]);
    if (other == nullptr) return 1;
    if ((command == "answering" || command == "started-answering") && argc >= 4) {
      return Answering(other, argv[3], argc >= 5 ? std::atoi(argv[4]) : 1, command == "started-answering");
    }
    if (command == "click" && argc >= 4) {
      HWND button = FindControl(other, argv[3], false);
      return button != nullptr && PostMessageA(button, BM_CLICK, 0, 0) ? 0 : 1;
    }
    if (command == "sort" && argc >= 4) return ClickHeader(other, std::atoi(argv[3]));
    if (command == "select" || (command == "select-in" && argc >= 4)) {
      const int first_row = command == "select" ? 3 : 4;
      std::vector<int> rows;
      for (int i = first_row; i < argc; ++i) rows.push_back(std::atoi(argv[i]));
      return SelectRows(other, rows, first_row == 3 ? 0 : std::atoi(argv[3]));
    }
    if (command == "close-timed") return CloseTimed(other);
    return 2;
  }
  HWND window = FindWindowA("VantrelMainWindow", "Vantrel");
  if (window == nullptr) return 1;
  if (command == "answers") {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) ? 0 : 1;
  }
  if (command == "active") return GetForegroundWindow() == window ? 0 : 1;
  if (argc < 3) return 2;
  HWND control = FindControl(window, argv[2], command == "text");
  if (control == nullptr) return 1;
  if (command == "center") {
    RECT bounds;
    GetWindowRect(control, &bounds);
    std::printf("%ld %ld\n", (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    return 0;
  }
  if (command == "text") {
    char text[512] = {};
    GetWindowTextA(control, text, sizeof text);
    std::printf("%s\n", text);
    return 0;
  }
  return 2;
}
