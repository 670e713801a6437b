#include "platform/win32/win32_shell.h"

#include <shellapi.h>

#include "platform/win32/system_function.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

bool Win32Shell::Execute(const std::string& verb, const std::string& file, const std::string& parameters, int show) {
  // No working directory: the started program inherits ours. Nothing is reported when the shell
  // can't open the file; only the run journal asks whether it did.
  static const auto shell_execute = SystemFunction<decltype(ShellExecuteW)>("shell32.dll", "ShellExecuteW");
  const std::wstring wide_verb = Utf16(verb);
  const HINSTANCE result = shell_execute(owner_, verb.empty() ? nullptr : wide_verb.c_str(), Utf16(file).c_str(),
                                         Utf16(parameters).c_str(), nullptr, show);
  // Above 32 on success, an error code otherwise (ShellExecute's own convention).
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace vantrel::platform::win32
