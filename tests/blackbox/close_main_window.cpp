// Asks the running program to close its main window, as the system does (WM_CLOSE).
#include <windows.h>

int main() {
  HWND window = FindWindowA("VantrelMainWindow", "Vantrel");
  if (window == nullptr) return 1;
  return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 2;
}
