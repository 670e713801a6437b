/*
 * Converts text in two passes: the first call measures, the second fills a string of that size.
 * The shared helpers give empty text on failure. The strict functions pass the flag that refuses
 * invalid input and throw when non-empty text comes back empty; the others pass no flag and get
 * replacement characters.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include "platform/error.h"

namespace vantrel::platform::win32 {
namespace {

std::string Utf8Converted(std::wstring_view utf16, DWORD flags) {
  // The system call treats a size of zero as an error, so empty text is answered here and stays
  // distinct from a failure.
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length = WideCharToMultiByte(CP_UTF8, flags, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(length, '\0');
  if (length > 0) {
    WideCharToMultiByte(CP_UTF8, flags, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
  }
  return utf8;
}

std::wstring Utf16Converted(std::string_view bytes, DWORD flags, UINT code_page = CP_UTF8) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(code_page, flags, bytes.data(), size, nullptr, 0);
  std::wstring utf16(length, L'\0');
  if (length > 0) MultiByteToWideChar(code_page, flags, bytes.data(), size, utf16.data(), length);
  return utf16;
}

}  // namespace

std::wstring Utf16(std::string_view utf8) {
  std::wstring utf16 = Utf16Converted(utf8, MB_ERR_INVALID_CHARS);
  if (utf16.empty() && !utf8.empty()) throw Error("Unable to use " + std::string(utf8));
  return utf16;
}

std::wstring Utf16Replacing(std::string_view utf8) { return Utf16Converted(utf8, 0); }

std::string Utf8FromAnsi(std::string_view ansi) { return Utf8Converted(Utf16Converted(ansi, 0, CP_ACP), 0); }

std::string Utf8(std::wstring_view utf16) {
  std::string utf8 = Utf8Converted(utf16, WC_ERR_INVALID_CHARS);
  // Converted again without the flag, since the strict conversion of this text has just given
  // nothing to show.
  if (utf8.empty() && !utf16.empty()) throw Error("Unable to use " + Utf8Converted(utf16, 0));
  return utf8;
}

}  // namespace vantrel::platform::win32
