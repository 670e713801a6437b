// Answers the graphics driver question as the shipped programs do, for the tests of the reader.
#include <windows.h>

#include "platform/win32/win32_graphics_driver.h"

int main() {
  if (!vantrel::platform::win32::AsksForGraphicsDriver(GetCommandLineW())) return 2;
  return vantrel::platform::win32::AnswerGraphicsDriver();
}
