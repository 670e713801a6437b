#include "platform/win32/linked_file.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win32/file_handle.h"

namespace vantrel::platform::win32 {
namespace {

// Of a file or a folder.
std::optional<std::wstring> FinalPath(const std::wstring& path) {
  FileHandle file = Open(path, 0, kShareAll, FILE_FLAG_BACKUP_SEMANTICS);
  if (!file) return std::nullopt;
  std::wstring final_path(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file.get(), final_path.data(), MAX_PATH, 0);
  if (length >= MAX_PATH) {
    final_path.resize(length);
    length = GetFinalPathNameByHandleW(file.get(), final_path.data(), length, 0);
  }
  if (length == 0 || length >= final_path.size()) return std::nullopt;
  final_path.resize(length);
  return final_path;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

// Through a handle that may read and change them even on a read-only file; 0 when unknown.
DWORD AttributesOf(const std::wstring& path) {
  FileHandle file = Open(path, FILE_READ_ATTRIBUTES, kShareAll);
  BY_HANDLE_FILE_INFORMATION info{};
  return file && GetFileInformationByHandle(file.get(), &info) ? info.dwFileAttributes : 0;
}

void SetAttributes(const std::wstring& path, DWORD attributes) {
  if (FileHandle file = Open(path, FILE_WRITE_ATTRIBUTES, kShareAll)) SetBasicInfo(file.get(), FILETIME{}, attributes);
}

}  // namespace

bool IsLinkedFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return true;
  const std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return false;
  const auto file = FinalPath(path);
  const auto folder = FinalPath(path.substr(0, slash));
  // The folder is resolved too, so a link higher up doesn't count: with C:\a leading to D:\b, both
  // sides of C:\a\x.ini come to D:\b\x.ini.
  return file && folder && !SameName(*file, *folder + L"\\" + path.substr(slash + 1));
}

bool WriteThrough(const std::wstring& from, const std::wstring& to) {
  FileHandle source = Open(from, GENERIC_READ, FILE_SHARE_READ);
  BY_HANDLE_FILE_INFORMATION source_info{};
  std::string bytes;
  if (!source || !GetFileInformationByHandle(source.get(), &source_info) || !ReadAll(source.get(), bytes)) {
    return false;
  }
  // A read-only file can't be opened for writing, though its attributes can be changed: the flag
  // goes for the write, and comes back when the write fails.
  const DWORD before = AttributesOf(to);
  const bool read_only = (before & FILE_ATTRIBUTE_READONLY) != 0;
  if (read_only) SetAttributes(to, before & ~FILE_ATTRIBUTE_READONLY);
  FileHandle target = Open(to, GENERIC_WRITE, 0);
  const bool written = target && WriteAll(target.get(), bytes) && SetEndOfFile(target.get()) &&
                       SetBasicInfo(target.get(), source_info.ftLastWriteTime, source_info.dwFileAttributes);
  target.reset();
  if (!written && read_only) SetAttributes(to, before);
  return written;
}

}  // namespace vantrel::platform::win32
