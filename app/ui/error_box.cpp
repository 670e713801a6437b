#include "app/ui/error_box.h"

#include <windows.h>

#include "app/error_text.h"
#include "platform/win32/wide_text.h"

namespace vantrel::app::ui {

void ShowErrorBox(std::string_view message) {
  // Wide, so that a path outside the ANSI code page shows its real letters. Showing an error must
  // not fail in turn: it happens where errors are caught.
  MessageBoxW(GetActiveWindow(), platform::win32::Utf16Replacing(ErrorBoxText(message)).c_str(),
              platform::win32::Utf16Replacing(kApplicationTitle).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace vantrel::app::ui
