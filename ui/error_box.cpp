#include "ui/error_box.h"

#include <windows.h>

#include <exception>
#include <utility>
#include <vector>

#include "platform/win32/wide_text.h"

namespace vantrel::ui {
namespace {

ErrorBoxStyle& Style() {
  static ErrorBoxStyle style;
  return style;
}

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

void SetErrorBoxStyle(ErrorBoxStyle style) { Style() = std::move(style); }

void ShowErrorBox(std::string_view message) {
  const ErrorBoxStyle& style = Style();
  const std::string text = style.text ? style.text(message) : std::string(message);
  if (style.instead) return style.instead(text);
  // Wide, so that a path outside the ANSI code page shows its real letters. Showing an error must
  // not fail in turn: it happens where errors are caught.
  MessageBoxW(GetActiveWindow(), platform::win32::Utf16Replacing(text).c_str(),
              platform::win32::Utf16Replacing(style.title).c_str(), MB_OK | MB_ICONSTOP);
}

int RunShowingErrors(const std::function<int()>& body, const std::function<void()>& on_escape) {
  std::vector<std::string> messages;
  try {
    return body();
  } catch (...) {
    messages.push_back(MessageOf(std::current_exception()));
  }
  if (on_escape) {
    try {
      on_escape();
    } catch (...) {
      messages.push_back(MessageOf(std::current_exception()));
    }
  }
  for (const std::string& message : messages) ShowErrorBox(message);
  return 1;
}

}  // namespace vantrel::ui
