#pragma once
#include <string_view>

namespace vantrel::app::ui {

// The application's title: the taskbar text and the title of its message boxes.
inline constexpr const char* kApplicationTitle = "Vantrel";

// The application's error box: stop icon, OK, owned by the active window.
void ShowErrorBox(std::string_view message);

}  // namespace vantrel::app::ui
