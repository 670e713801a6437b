// `control_probe state`: what the running program's windows show right now, one "name=value" a
// line, for scripts that drive it from outside and must wait for a state instead of for time:
//   main=1 (or 0: no main window; nothing else is printed then)
//   main_visible=1
//   alpha=255           the main window's opacity (255 when it is not layered)
//   foreground=main     which window has the keyboard: main, customize or other
//   page=2              the page the tab strip shows
//   focus=list:Customize...   the focused control: tabs, list:<its last entry>, button:<caption>,
//                             edit:<text>, or its window class
//   level=0             the selected entry of the level-detail list
//   customize_visible=0
// Run in the same Wine prefix: the messages it sends are the ones Windows passes between programs.
#include "tests/blackbox/probe.h"

#include <commctrl.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

constexpr char kCustomizeEntry[] = "Customize...";

std::string ClassOf(HWND hwnd) {
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

std::string TextOf(HWND hwnd) {
  char text[256] = {};
  SendMessageA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// Asked for in UTF-16: Wine 8 hands the ANSI CB_GETLBTEXT of another process only its first letter.
std::string LastEntry(HWND combo) {
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  if (count <= 0) return "";
  wchar_t wide[256] = {};
  if (SendMessageW(combo, CB_GETLBTEXTLEN, count - 1, 0) >= static_cast<LRESULT>(std::size(wide))) return "";
  SendMessageW(combo, CB_GETLBTEXT, count - 1, reinterpret_cast<LPARAM>(wide));
  std::string text;
  for (const wchar_t* c = wide; *c != 0; ++c) text += static_cast<char>(*c);  // the lists are ASCII
  return text;
}

// A control named by what it is and holds, since the program gives its controls no IDs.
std::string Describe(HWND control) {
  if (control == nullptr) return "none";
  HWND parent = GetParent(control);
  // The edit field of a drop-down list is part of the list.
  if (parent != nullptr && _stricmp(ClassOf(parent).c_str(), "ComboBox") == 0) control = parent;
  const std::string name = ClassOf(control);
  if (_stricmp(name.c_str(), WC_TABCONTROLA) == 0) return "tabs";
  if (_stricmp(name.c_str(), "ComboBox") == 0) return "list:" + LastEntry(control);
  if (_stricmp(name.c_str(), "Button") == 0) return "button:" + TextOf(control);
  if (_stricmp(name.c_str(), "Edit") == 0) return "edit:" + TextOf(control);
  return name;
}

struct Found {
  HWND tabs = nullptr;
  HWND level = nullptr;
};

BOOL CALLBACK Collect(HWND child, LPARAM data) {
  Found& found = *reinterpret_cast<Found*>(data);
  const std::string name = ClassOf(child);
  if (found.tabs == nullptr && _stricmp(name.c_str(), WC_TABCONTROLA) == 0) found.tabs = child;
  if (found.level == nullptr && _stricmp(name.c_str(), "ComboBox") == 0 && LastEntry(child) == kCustomizeEntry)
    found.level = child;
  return TRUE;
}

}  // namespace

int probe::PrintState() {
  HWND main = MainWindow();
  if (main == nullptr) {
    std::printf("main=0\n");
    return 0;
  }
  HWND customize = CustomizeWindow();

  BYTE alpha = 255;
  DWORD flags = 0;
  if (GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_LAYERED) {
    if (!GetLayeredWindowAttributes(main, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) alpha = 255;
  }

  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &thread);
  HWND foreground = GetForegroundWindow();

  Found found;
  EnumChildWindows(main, Collect, reinterpret_cast<LPARAM>(&found));

  std::printf("main=1\n");
  std::printf("main_visible=%d\n", IsWindowVisible(main) ? 1 : 0);
  std::printf("alpha=%d\n", alpha);
  std::printf("foreground=%s\n", foreground == main                                 ? "main"
                                 : foreground != nullptr && foreground == customize ? "customize"
                                                                                    : "other");
  std::printf("page=%ld\n", found.tabs ? static_cast<long>(SendMessageA(found.tabs, TCM_GETCURSEL, 0, 0)) : -1L);
  std::printf("focus=%s\n", Describe(thread.hwndFocus).c_str());
  std::printf("level=%ld\n", found.level ? static_cast<long>(SendMessageA(found.level, CB_GETCURSEL, 0, 0)) : -1L);
  std::printf("customize_visible=%d\n", customize != nullptr && IsWindowVisible(customize) ? 1 : 0);
  return 0;
}
