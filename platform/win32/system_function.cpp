#include "platform/win32/system_function.h"

namespace vantrel::platform::win32 {

FARPROC FindSystemFunction(const char* dll, const char* name) {
  // A full path: a DLL of the same name beside the program or in the game's folder is never taken.
  char folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(folder, length) + "\\" + dll;
  HMODULE module = GetModuleHandleA(path.c_str());
  if (module == nullptr) module = LoadLibraryA(path.c_str());
  return module == nullptr ? nullptr : GetProcAddress(module, name);
}

}  // namespace vantrel::platform::win32
