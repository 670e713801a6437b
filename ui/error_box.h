#pragma once
// The application's error box: stop icon, OK, owned by the active window. Its title, and how a
// message becomes its text, are the program's: set once, before the first window.
#include <functional>
#include <string>
#include <string_view>

namespace vantrel::ui {

struct ErrorBoxStyle {
  std::string title;
  std::string (*text)(std::string_view message) = nullptr;  // nullptr: the message as it is
  // Set, a box's text goes there and no box shows: a program run from a script waits for nobody.
  void (*instead)(std::string_view text) = nullptr;
};
void SetErrorBoxStyle(ErrorBoxStyle style);

void ShowErrorBox(std::string_view message);

// A program's start, windows and message loop: an error that escapes `body` is shown in the error
// box and ends the program with exit code 1, never in std::terminate without a word. `on_escape`
// runs before the box shows, to put back what the program has changed by then; an error of its
// own is shown after the first.
int RunShowingErrors(const std::function<int()>& body, const std::function<void()>& on_escape = {});

}  // namespace vantrel::ui
