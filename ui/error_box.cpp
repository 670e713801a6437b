#include "ui/error_box.h"

#include <windows.h>

#include <utility>

#include "platform/win32/wide_text.h"

namespace vantrel::ui {
namespace {

ErrorBoxStyle& Style() {
  static ErrorBoxStyle style;
  return style;
}

}  // namespace

void SetErrorBoxStyle(ErrorBoxStyle style) { Style() = std::move(style); }

void ShowErrorBox(std::string_view message) {
  const ErrorBoxStyle& style = Style();
  const std::string text = style.text ? style.text(message) : std::string(message);
  // Wide, so that a path outside the ANSI code page shows its real letters. Showing an error must
  // not fail in turn: it happens where errors are caught.
  MessageBoxW(GetActiveWindow(), platform::win32::Utf16Replacing(text).c_str(),
              platform::win32::Utf16Replacing(style.title).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace vantrel::ui
