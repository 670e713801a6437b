// Prints the primary screen's size as Windows programs see it, for example "1920x1200". Under Wine
// it is the desktop's size, which need not be the X display's.
#include <windows.h>

#include <cstdio>

int main() {
  std::printf("%dx%d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return 0;
}
