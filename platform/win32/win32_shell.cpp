#include "platform/win32/win32_shell.h"

#include <shellapi.h>

namespace vantrel::platform::win32 {

void Win32Shell::Execute(const std::string& verb, const std::string& file, const std::string& parameters,
                         int show) {
  // No working directory: the started program inherits ours. Failures are deliberately not
  // examined; nothing is reported when the shell can't open the file.
  ShellExecuteA(owner_, verb.empty() ? nullptr : verb.c_str(), file.c_str(), parameters.c_str(), nullptr,
                show);
}

}  // namespace vantrel::platform::win32
