// Presses Alt+<letter> in the running program's main window as the keyboard delivers it once the
// key is translated (WM_SYSCHAR through the message loop), without needing the input focus.
#include <windows.h>

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') return 3;
  HWND window = FindWindowA("VantrelMainWindow", "Vantrel");
  if (window == nullptr) return 1;
  constexpr LPARAM kAltDown = 1 << 29;  // the context code of a key pressed with Alt
  return PostMessageA(window, WM_SYSCHAR, static_cast<unsigned char>(argv[1][0]), kAltDown) ? 0 : 2;
}
