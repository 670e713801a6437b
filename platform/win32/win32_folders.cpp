#include "platform/win32/win32_folders.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/win32/system_function.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

std::optional<std::string> Win32Folders::SpecialFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // Taken from SHFolder.dll, which older systems have as well.
  static const auto get_folder_path = SystemFunction<decltype(SHGetFolderPathW)>("shfolder.dll", "SHGetFolderPathW");
  if (get_folder_path(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return std::nullopt;
  return Utf8(path);
}

std::string Win32Folders::CurrentDirectory() {
  // Ask for the length first: the current directory may be longer than MAX_PATH.
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return {};
  std::wstring path(needed, L'\0');
  const DWORD length = GetCurrentDirectoryW(needed, path.data());
  path.resize(length < needed ? length : 0);
  return Utf8(path);
}

}  // namespace vantrel::platform::win32
