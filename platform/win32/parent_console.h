#pragma once
// A GUI program run from a script speaks through the standard error of whoever started it: the
// handle it inherited (a redirection, a pipe), or else its parent's console, which it attaches to.
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform::win32 {

// Finds standard error once; false when there is none to write to.
bool OpenStandardError();
// Writes `text` and a line end to it, in UTF-8 (wide to a console, so that its letters show);
// nothing without one. Never fails in turn: it is where errors are told.
void WriteStandardError(std::string_view text);

// The program's arguments after its own name, in UTF-8, as the system splits its command line;
// none when the line holds no '/', so no option.
std::vector<std::string> CommandLineArguments();

}  // namespace vantrel::platform::win32
