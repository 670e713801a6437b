#include "platform/win32/win32_shell.h"

#include <shellapi.h>

#include "platform/win32/system_function.h"

namespace vantrel::platform::win32 {

void Win32Shell::Execute(const std::string& verb, const std::string& file, const std::string& parameters,
                         int show) {
  // No working directory: the started program inherits ours. Failures are deliberately not
  // examined; nothing is reported when the shell can't open the file.
  static const auto shell_execute = SystemFunction<decltype(ShellExecuteA)>("shell32.dll", "ShellExecuteA");
  shell_execute(owner_, verb.empty() ? nullptr : verb.c_str(), file.c_str(), parameters.c_str(), nullptr,
                show);
}

}  // namespace vantrel::platform::win32
