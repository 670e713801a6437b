#include "platform/win32/system_reason.h"

#include <cstdio>
#include <iterator>
#include <string_view>

namespace vantrel::platform::win32 {
namespace {

// In the user's language; empty when the system has no text for the code.
std::string SystemText(DWORD code) {
  wchar_t text[1024];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                static_cast<DWORD>(std::size(text)), nullptr);
  // The system's texts end in a line break.
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) --length;
  if (length == 0) return {};
  // Not Utf8(): a failure's message must not fail in turn.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::string WithSystemReason(const std::string& message, DWORD code) {
  if (code == 0) return message;
  std::string reason = SystemText(code);
  if (reason.empty()) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "Error 0x%08lX", static_cast<unsigned long>(code));
    reason = hex;
  }
  const char last = message.empty() ? '.' : message.back();
  return message + (last == '.' || last == '!' || last == '?' ? " " : ". ") + reason;
}

}  // namespace vantrel::platform::win32
