#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include "platform/win32/linked_file.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

bool Win32FileSystem::Exists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::CopyNoOverwrite(const std::string& from, const std::string& to) {
  return CopyFileW(Utf16(from).c_str(), Utf16(to).c_str(), TRUE) != 0;
}

bool Win32FileSystem::Delete(const std::string& path) { return DeleteFileW(Utf16(path).c_str()) != 0; }

bool Win32FileSystem::ClearReadOnly(const std::string& path) {
  const std::wstring wide = Utf16(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
  return SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY) != 0;
}

bool Win32FileSystem::Move(const std::string& from, const std::string& to) {
  return MoveFileW(Utf16(from).c_str(), Utf16(to).c_str()) != 0;
}

bool Win32FileSystem::IsLink(const std::string& path) { return IsLinkedFile(Utf16(path)); }

bool Win32FileSystem::CopyInto(const std::string& from, const std::string& to) {
  return WriteThrough(Utf16(from), Utf16(to));
}

}  // namespace vantrel::platform::win32
