#include "platform/win32/win32_question.h"

#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

bool Win32Question::AskYesNo(const std::string& text) {
  // An empty title, not a missing one: a null title would make the box say "Error".
  return MessageBoxW(owner_, Utf16(text).c_str(), Utf16(title_).c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON1) ==
         IDYES;
}

}  // namespace vantrel::platform::win32
