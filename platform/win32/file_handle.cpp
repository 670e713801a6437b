#include "platform/win32/file_handle.h"

namespace vantrel::platform::win32 {

FileHandle Open(const std::wstring& path, DWORD access, DWORD share, DWORD flags) {
  return FileHandle(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr));
}

bool ReadAll(HANDLE file, std::string& bytes) {
  char buffer[16384];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr)) {
    if (read == 0) return true;
    bytes.append(buffer, read);
  }
  return false;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool SetBasicInfo(HANDLE file, FILETIME last_write, DWORD attributes) {
  FILE_BASIC_INFO info{};
  info.LastWriteTime.LowPart = last_write.dwLowDateTime;
  info.LastWriteTime.HighPart = static_cast<LONG>(last_write.dwHighDateTime);
  // Zero in this field would leave the attributes unchanged, so having none is asked for as
  // FILE_ATTRIBUTE_NORMAL.
  info.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  return SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info) != 0;
}

}  // namespace vantrel::platform::win32
