/*
 * Reads the fixed version from an executable's version resource, and finds the running program's
 * own path. A failed system call gives "0" for the version, while a path that is not UTF-8 throws
 * out of Utf16.
 */
#include "platform/version_info.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform {

std::string GetFileVersionString(const std::string& path) {
  const std::wstring wide_path = win32::Utf16(path);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(wide_path.c_str(), &handle);
  if (size == 0) return "0";
  std::vector<char> block(size);
  if (!GetFileVersionInfoW(wide_path.c_str(), 0, size, block.data())) return "0";
  void* root = nullptr;
  UINT root_size = 0;
  if (!VerQueryValueW(block.data(), L"\\", &root, &root_size) || root == nullptr) return "0";
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(root);
  return DottedVersion(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
}

std::string OwnExecutablePath() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  try {
    return win32::Utf8(std::wstring_view(path, length < MAX_PATH ? length : MAX_PATH));
  } catch (const Error&) {
    return {};  // a path with no UTF-8 form names no file: the version then reads "0"
  }
}

}  // namespace vantrel::platform
