#include "platform/win32/system_function.h"

#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

FARPROC FindSystemFunction(const char* dll, const char* name) {
  // A full path: a DLL of the same name beside the program or in the game's folder is never taken.
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + Utf16(dll);
  HMODULE module = GetModuleHandleW(path.c_str());
  if (module == nullptr) module = LoadLibraryW(path.c_str());
  return module == nullptr ? nullptr : GetProcAddress(module, name);
}

}  // namespace vantrel::platform::win32
