#include "app/ui/error_box.h"

#include <windows.h>

#include "app/error_text.h"

namespace vantrel::app::ui {

void ShowErrorBox(std::string_view message) {
  MessageBoxA(GetActiveWindow(), ErrorBoxText(message).c_str(), kApplicationTitle, MB_OK | MB_ICONSTOP);
}

}  // namespace vantrel::app::ui
