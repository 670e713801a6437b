// The list view of another program's window: its rows read, its rows selected, its header
// clicked, for `control_probe rows`, `selected-in`, `select` and `sort`.
#include "tests/blackbox/probe.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The list view of `window`, which lives in the other process: what its messages point at must be
// memory taken there.
class OtherList {
 public:
  OtherList(HWND window, std::size_t bytes, int index) : list(FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr)) {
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

}  // namespace

int probe::PrintRows(HWND window, int most, int index) {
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

// The selected rows, one a line: the list's own state, no memory of the other process needed.
int probe::PrintSelectedRows(HWND window, int index) {
  HWND list = FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr);
  for (; index > 0 && list != nullptr; --index) list = FindWindowExA(window, list, WC_LISTVIEWA, nullptr);
  if (list == nullptr) return 1;
  for (int row = -1; (row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0;)
    std::printf("%d\n", row);
  return 0;
}

// The list's header, clicked in the middle of the column: the list sorts by it.
int probe::ClickHeader(HWND window, int column) {
  HWND list = FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr);
  if (list == nullptr) return 1;
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  int x = 0;
  for (int i = 0; i < column; ++i) x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, i, 0));
  x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0)) / 2;
  const LPARAM at = MAKELPARAM(x, 5);
  return PostMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at) && PostMessageA(header, WM_LBUTTONUP, 0, at) ? 0 : 1;
}

int probe::SelectRows(HWND window, const std::vector<int>& rows, int index) {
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
