#include "platform/version_info.h"

#include <windows.h>

#include <string>
#include <vector>

namespace vantrel::platform {

std::string GetFileVersionString(const std::string& path) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0) return "0";
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return "0";
  void* root = nullptr;
  UINT root_size = 0;
  if (!VerQueryValueA(block.data(), "\\", &root, &root_size) || root == nullptr) return "0";
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(root);
  return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
         std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
         std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
         std::to_string(LOWORD(fixed->dwFileVersionLS));
}

std::string OwnExecutablePath() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length < MAX_PATH ? length : MAX_PATH);
}

}  // namespace vantrel::platform
