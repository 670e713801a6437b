/*
 * Reads the primary monitor's width and height in pixels on every call.
 */
#include "platform/win32/win32_screen.h"

#include <windows.h>

namespace vantrel::platform::win32 {

ScreenSize Win32Screen::PrimarySize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

}  // namespace vantrel::platform::win32
