#include "platform/version_info.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace vantrel::platform {

// Read from the version resource the running program carries, already mapped with it: no file is
// opened and version.dll is not loaded, which GetFileVersionString needs for any other file.
std::string OwnFileVersionString() {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(VS_VERSION_INFO), MAKEINTRESOURCEW(16));  // RT_VERSION
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const auto* block = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
  // VS_VERSIONINFO: three WORDs (length, value length, type), the key L"VS_VERSION_INFO" with its
  // terminator, padding to 32 bits, then the fixed part as its value.
  constexpr std::size_t kFixedAt = (3 * sizeof(WORD) + sizeof(L"VS_VERSION_INFO") + 3) / 4 * 4;
  if (block == nullptr || SizeofResource(nullptr, found) < kFixedAt + sizeof(VS_FIXEDFILEINFO)) return "0";
  WORD value_length = 0;
  std::memcpy(&value_length, block + sizeof(WORD), sizeof value_length);
  VS_FIXEDFILEINFO fixed;
  std::memcpy(&fixed, block + kFixedAt, sizeof fixed);
  if (value_length < sizeof fixed || fixed.dwSignature != VS_FFI_SIGNATURE) return "0";
  return DottedVersion(fixed.dwFileVersionMS, fixed.dwFileVersionLS);
}

std::string DottedVersion(unsigned long most_significant, unsigned long least_significant) {
  return std::to_string(HIWORD(most_significant)) + "." + std::to_string(LOWORD(most_significant)) + "." +
         std::to_string(HIWORD(least_significant)) + "." + std::to_string(LOWORD(least_significant));
}

}  // namespace vantrel::platform
