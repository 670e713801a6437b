#pragma once
// The program's text is UTF-8; the system's wide functions take and give UTF-16. Every path goes
// through here on its way to and from the system, so a name outside the ANSI code page is found
// and shown as it is.
#include <string>
#include <string_view>

namespace vantrel::platform::win32 {

// Throws Error("Unable to use <text>") for text that is not UTF-8: turned into something else,
// a path would name another file.
std::wstring Utf16(std::string_view utf8);
// For text that is only shown: bytes that are not UTF-8 show as U+FFFD; never an error.
std::wstring Utf16Replacing(std::string_view utf8);

// The system's 8-bit text (the ANSI code page) in UTF-8: how text that comes without a character
// set is read. Every byte reads as some character; never an error.
std::string Utf8FromAnsi(std::string_view ansi);

// Throws Error("Unable to use <text>") for UTF-16 that has no UTF-8 form (a lone surrogate, which
// a file name may hold); the message shows the text with U+FFFD in its place.
std::string Utf8(std::wstring_view utf16);

}  // namespace vantrel::platform::win32
