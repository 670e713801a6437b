// The pieces of control_probe, the one program the black-box scripts use to look at and drive the
// running programs from inside the Wine prefix. Each verb prints what it found on standard output
// and exits 0, or 1 when the window or the control it needs is not there.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace probe {

// The programs' top-level windows, found here and nowhere else.
HWND MainWindow();                  // Vantrel's main window (the one in front, of two copies)
HWND CustomizeWindow();             // the customize window beside it
HWND TopWindow(const char* title);  // the top-level window titled `title`, of any program

// The visible child of `window` whose text is `text` (or starts with it, given `prefix`).
HWND FindControl(HWND window, const char* text, bool prefix);

// What the main window shows right now, one "name=value" a line.
int PrintState();

// The list view of `window`, or its `list`-th (from 0).
int PrintRows(HWND window, int most, int list = 0);
int SelectRows(HWND window, const std::vector<int>& rows, int list = 0);
int PrintSelectedRows(HWND window, int list = 0);
int ClickHeader(HWND window, int column);

// 100 ms is the most a user should wait for a window to react to anything: the slowest answer is
// printed against it. A check fails only on a window that is frozen (no answer within a second):
// on two shared cores a busy machine alone can hold an answering window's thread for 100 ms.
constexpr UINT kFrozenMs = 1000;

// The text of the first edit box of `window`.
std::string EditText(HWND window);

// How long `window` takes to answer.
int Answering(HWND window, const std::string& prefix, int count, bool first_waits);
int CloseTimed(HWND window);

// The clipboard's text, as another program pastes it (UTF-8, its line ends kept).
int PrintClipboard();
// Types `path` (UTF-8) into the file name box of the Save dialog `dialog` and presses Save.
int SaveAs(HWND dialog, const char* path);

}  // namespace probe
