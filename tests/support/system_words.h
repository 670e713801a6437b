#pragma once
// What the system itself says for an error code, as a test expects to find it in a message.
#include <windows.h>

#include <string>

namespace vantrel::test_support {

// FormatMessage's text for `code` in the user's language, without its line break; the ASCII
// texts of Wine's and Windows' English messages read the same in UTF-8.
inline std::string SystemWords(DWORD code) {
  char text[1024] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' ')) --length;
  return std::string(text, length);
}

}  // namespace vantrel::test_support
