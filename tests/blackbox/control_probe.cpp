// Looks at the running programs from outside and drives them, for the black-box scripts; run in the
// same Wine prefix, so that its messages are the ones Windows passes between programs.
// Vantrel's main window:
//   control_probe state         prints what the windows show now, one "name=value" a line (whether
//                               the main window is there, shown, faded in and in front; its page,
//                               focused control and level detail; whether customize shows)
//   control_probe center TEXT   prints the screen point in the middle of the visible control whose
//                               text is TEXT ("x y"), for a real click there
//   control_probe text PREFIX   prints the text of the visible control that starts with PREFIX,
//                               in UTF-8
//   control_probe place PREFIX  prints where that control is: "left top right bottom" in its
//                               parent's client area, then its parent's client width and the main
//                               window's, in pixels
//   control_probe answers       exits 0 when the main window answers messages (a program stopped
//                               in a crash dialog does not)
//   control_probe alt LETTER    presses Alt+LETTER as the keyboard delivers it once the key is
//                               translated (WM_SYSCHAR through the message loop), without needing
//                               the input focus
//   control_probe close [TITLE] asks the main window, or the top-level window titled TITLE, to
//                               close (WM_CLOSE), as the system or a click on its close button does
// Any program's top-level window titled TITLE:
//   control_probe rows TITLE [COUNT [LIST]]
//                               prints the rows of its list (a list view), one a line, the cells
//                               separated by " | "; only the first COUNT rows when given; of its
//                               LIST-th list (from 0) when given
//   control_probe selected-in TITLE LIST
//                               prints the selected rows of its LIST-th list (from 0), one a line
//   control_probe edit-text TITLE   prints the text of its first edit box
//   control_probe text-in TITLE PREFIX
//                               prints the text of its visible control that starts with PREFIX
//   control_probe answering TITLE PREFIX [COUNT]
//                               asks the window, again and again, whether it answers within a
//                               second (frozen otherwise), as long as its first edit box is empty
//                               or its text begins with PREFIX, and at least COUNT times; exits 1
//                               the first time it does not answer in time. Prints the answers, the
//                               slowest, the process's peak working set and the edit box's text.
//   control_probe started-answering TITLE PREFIX [COUNT]
//                               the same for a window just shown, whose first answer may take as
//                               long as its start-up
//   control_probe click TITLE TEXT   clicks the button whose text is TEXT
//   control_probe sort TITLE COLUMN  clicks the header of the list's column COLUMN (from 0)
//   control_probe select TITLE ROW...  selects exactly these rows of the list; exits 1 when the
//                               window takes more than a second over one of them
//   control_probe select-in TITLE LIST ROW...  the same in the window's LIST-th list (from 0)
//   control_probe close-timed TITLE  asks the window to close and prints how long it took until it
//                               was hidden and until it was gone
//   control_probe save-as TITLE PATH  types PATH into the file name box of the Save dialog titled
//                               TITLE and presses Save
//   control_probe message TITLE prints the text of the message box titled TITLE, in UTF-8
//   control_probe crash TITLE   makes the program of the window titled TITLE crash: a thread of
//                               its own starts at an address where no code is (an access violation)
// Sharing:
//   control_probe clipboard     prints the clipboard's text as another program pastes it
// The screen:
//   control_probe screen        prints the primary screen's size as Windows programs see it
//                               ("1920x1200"); under Wine the desktop's, which need not be the X
//                               display's
// Exits 1 when the window or the control is not there, 2 on a verb it does not know.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/blackbox/probe.h"

// With two copies of the program open, the one in front: the one the keyboard reaches.
HWND probe::MainWindow() {
  HWND foreground = GetForegroundWindow();
  char class_name[32] = {};
  if (foreground != nullptr && GetClassNameA(foreground, class_name, sizeof class_name) > 0 &&
      std::strcmp(class_name, "VantrelMainWindow") == 0) {
    return foreground;
  }
  return FindWindowA("VantrelMainWindow", "Vantrel");
}
HWND probe::CustomizeWindow() { return FindWindowA("VantrelCustomizeWindow", "Vantrel"); }
HWND probe::TopWindow(const char* title) { return FindWindowA(nullptr, title); }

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

// Prints the window's text in UTF-8.
int PrintText(HWND window) {
  wchar_t wide[2048] = {};
  const int length = GetWindowTextW(window, wide, 2048);
  char text[8192] = {};
  WideCharToMultiByte(CP_UTF8, 0, wide, length, text, sizeof text - 1, nullptr, nullptr);
  std::printf("%s\n", text);
  return 0;
}

// The text a message box shows: its static control of the id every system gives it.
int PrintMessage(const char* title) {
  HWND box = FindWindowA("#32770", title);
  HWND text = box != nullptr ? GetDlgItem(box, 0xFFFF) : nullptr;
  return text != nullptr ? PrintText(text) : 1;
}

// The crash a fault of the program's own would be, which no handler of it catches: only its last
// resort sees it before the system ends the program.
int Crash(HWND window) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  HANDLE process = OpenProcess(
      PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
      FALSE, process_id);
  if (process == nullptr) return 1;
  constexpr UINT_PTR kNoCode = 0x10;  // within the first page, which is never mapped
  HANDLE thread =
      CreateRemoteThread(process, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(kNoCode), nullptr, 0, nullptr);
  const int result = thread != nullptr ? 0 : 1;
  if (thread != nullptr) CloseHandle(thread);
  CloseHandle(process);
  return result;
}

// Verbs on the main window.
int MainWindowVerb(const std::string& verb, int argc, char** argv) {
  HWND window = probe::MainWindow();
  if (window == nullptr) return 1;
  if (verb == "answers") {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) ? 0 : 1;
  }
  if (verb == "close") return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
  if (argc < 3 || argv[2][0] == '\0') return 2;
  if (verb == "alt") {
    constexpr LPARAM kAltDown = 1 << 29;  // the context code of a key pressed with Alt
    return PostMessageA(window, WM_SYSCHAR, static_cast<unsigned char>(argv[2][0]), kAltDown) ? 0 : 1;
  }
  HWND control = probe::FindControl(window, argv[2], verb == "text" || verb == "place");
  if (control == nullptr) return 1;
  if (verb == "center") {
    RECT bounds;
    GetWindowRect(control, &bounds);
    std::printf("%ld %ld\n", (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    return 0;
  }
  if (verb == "place") {
    RECT box, parent, client;
    GetWindowRect(control, &box);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
    GetClientRect(GetParent(control), &parent);
    GetClientRect(window, &client);
    std::printf("%ld %ld %ld %ld %ld %ld\n", box.left, box.top, box.right, box.bottom, parent.right, client.right);
    return 0;
  }
  return PrintText(control);
}

// Verbs on the top-level window titled argv[2].
int TitledWindowVerb(const std::string& verb, int argc, char** argv) {
  HWND window = probe::TopWindow(argv[2]);
  if (window == nullptr) return 1;
  const auto number = [&](int at, int otherwise) { return argc > at ? std::atoi(argv[at]) : otherwise; };
  if (verb == "close") return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
  if (verb == "rows") return probe::PrintRows(window, number(3, INT_MAX), number(4, 0));
  if (verb == "selected-in") return probe::PrintSelectedRows(window, number(3, 0));
  if (verb == "edit-text") {
    std::printf("%s\n", probe::EditText(window).c_str());
    return 0;
  }
  if (verb == "close-timed") return probe::CloseTimed(window);
  if (verb == "crash") return Crash(window);
  if (verb == "select" || (verb == "select-in" && argc >= 4)) {
    const int first_row = verb == "select" ? 3 : 4;
    std::vector<int> rows;
    for (int i = first_row; i < argc; ++i) rows.push_back(std::atoi(argv[i]));
    return probe::SelectRows(window, rows, verb == "select" ? 0 : std::atoi(argv[3]));
  }
  if (argc < 4) return 2;
  if (verb == "answering" || verb == "started-answering") {
    return probe::Answering(window, argv[3], number(4, 1), verb == "started-answering");
  }
  if (verb == "click") {
    HWND button = probe::FindControl(window, argv[3], false);
    return button != nullptr && PostMessageA(button, BM_CLICK, 0, 0) ? 0 : 1;
  }
  if (verb == "text-in") {
    HWND control = probe::FindControl(window, argv[3], true);
    return control == nullptr ? 1 : PrintText(control);
  }
  if (verb == "sort") return probe::ClickHeader(window, std::atoi(argv[3]));
  if (verb == "save-as") return probe::SaveAs(window, argv[3]);
  return 2;
}

}  // namespace

HWND probe::FindControl(HWND window, const char* text, bool prefix) {
  Search search{text, prefix, nullptr};
  EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string verb = argv[1];
  if (verb == "state") return probe::PrintState();
  if (verb == "screen") {
    std::printf("%dx%d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return 0;
  }
  if (verb == "clipboard") return probe::PrintClipboard();
  if (verb == "message") return argc >= 3 ? PrintMessage(argv[2]) : 2;
  for (const char* titled : {"rows", "edit-text", "answering", "started-answering", "click", "sort", "select",
                             "select-in", "selected-in", "close-timed", "save-as", "text-in", "crash"}) {
    if (verb == titled) return argc >= 3 ? TitledWindowVerb(verb, argc, argv) : 2;
  }
  if (verb == "close" && argc >= 3) return TitledWindowVerb(verb, argc, argv);
  for (const char* on_main : {"answers", "close", "alt", "center", "text", "place"}) {
    if (verb == on_main) return MainWindowVerb(verb, argc, argv);
  }
  return 2;
}
