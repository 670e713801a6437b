#pragma once
// The application's error box: stop icon, OK, owned by the active window. Its title, and how a
// message becomes its text, are the program's: set once, before the first window.
#include <string>
#include <string_view>

namespace vantrel::ui {

struct ErrorBoxStyle {
  std::string title;
  std::string (*text)(std::string_view message) = nullptr;  // nullptr: the message as it is
};
void SetErrorBoxStyle(ErrorBoxStyle style);

void ShowErrorBox(std::string_view message);

}  // namespace vantrel::ui
