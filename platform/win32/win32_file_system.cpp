#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include "platform/win32/file_handle.h"
#include "platform/win32/linked_file.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

bool Win32FileSystem::Exists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::string> Win32FileSystem::Read(const std::string& path) {
  FileHandle file = Open(Utf16(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  std::string bytes;
  if (!file || !ReadAll(file.get(), bytes)) return std::nullopt;
  return bytes;
}

bool Win32FileSystem::CopyToNew(const std::string& from, const std::string& to) {
  FileHandle source = Open(Utf16(from), GENERIC_READ, FILE_SHARE_READ);
  BY_HANDLE_FILE_INFORMATION source_info{};
  std::string bytes;
  if (!source || !GetFileInformationByHandle(source.get(), &source_info) || !ReadAll(source.get(), bytes)) {
    return false;
  }
  source.reset();
  const std::wstring target_path = Utf16(to);
  FileHandle target(
      CreateFileW(target_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!target) return false;  // it exists, and is not ours to remove
  // CopyFile would do, but it neither writes through nor, on a full disk under Wine, always tells:
  // every step is examined, and the attributes (read-only among them) come last.
  bool copied = WriteAll(target.get(), bytes) && FlushFileBuffers(target.get()) &&
                SetBasicInfo(target.get(), source_info.ftLastWriteTime, 0);
  target.reset();
  copied = copied && SetFileAttributesW(target_path.c_str(), source_info.dwFileAttributes) != 0;
  if (!copied) DeleteFileW(target_path.c_str());
  return copied;
}

bool Win32FileSystem::Delete(const std::string& path) { return DeleteFileW(Utf16(path).c_str()) != 0; }

bool Win32FileSystem::ClearReadOnly(const std::string& path) {
  const std::wstring wide = Utf16(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  // Already writable counts as success, with nothing changed.
  if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
  return SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY) != 0;
}

bool Win32FileSystem::Move(const std::string& from, const std::string& to) {
  return MoveFileW(Utf16(from).c_str(), Utf16(to).c_str()) != 0;
}

bool Win32FileSystem::Replace(const std::string& from, const std::string& to) {
  // Returns only once the move is on disk. Copying is not allowed as a fallback, so a target on
  // another volume fails.
  return MoveFileExW(Utf16(from).c_str(), Utf16(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool Win32FileSystem::IsLink(const std::string& path) { return IsLinkedFile(Utf16(path)); }

bool Win32FileSystem::CopyInto(const std::string& from, const std::string& to) {
  return WriteThrough(Utf16(from), Utf16(to));
}

}  // namespace vantrel::platform::win32
