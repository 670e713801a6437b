// Looks at the running program from outside, for the black-box scripts:
//   control_probe center TEXT   prints the screen point in the middle of the visible control of the
//                               main window whose text is TEXT ("x y"), for a real click there
//   control_probe text PREFIX   prints the text of the visible control that starts with PREFIX
//   control_probe answers       exits 0 when the main window answers messages (a program stopped
//                               in a crash dialog does not)
//   control_probe active        exits 0 when the main window is the one that takes the keyboard
//   control_probe close TITLE   asks the top-level window titled TITLE to close (WM_CLOSE), as a
//                               user's click on its close button would
//   control_probe rows TITLE    prints the rows of the list (a list view) in the top-level window
//                               titled TITLE, one a line, its cells separated by " | "
// Exits 1 when the window or the control is not there.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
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

// The list view lives in the other process: its item texts are read through memory taken there.
int PrintRows(HWND window) {
  HWND list = FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr);
  if (list == nullptr) return 1;
  DWORD process_id = 0;
  GetWindowThreadProcessId(list, &process_id);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
  if (process == nullptr) return 1;
  constexpr int kChars = 512;
  auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + kChars * sizeof(wchar_t),
                                                   MEM_COMMIT, PAGE_READWRITE));
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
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
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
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
    return other != nullptr ? PrintRows(other) : 1;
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
