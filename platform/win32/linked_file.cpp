#include "platform/win32/linked_file.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::platform::win32 {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Opened through any link (no FILE_FLAG_OPEN_REPARSE_POINT): the handle is the file it leads to.
Handle Open(const std::wstring& path, DWORD access, DWORD share, DWORD flags = 0) {
  HANDLE handle = CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
  return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Of a file or a folder.
std::optional<std::wstring> FinalPath(const std::wstring& path) {
  Handle file = Open(path, 0, kShareAll, FILE_FLAG_BACKUP_SEMANTICS);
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
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                              TRUE) == CSTR_EQUAL;
}

bool SetBasicInfo(HANDLE file, FILETIME last_write, DWORD attributes) {
  FILE_BASIC_INFO info{};  // zero times: left as they are
  info.LastWriteTime.LowPart = last_write.dwLowDateTime;
  info.LastWriteTime.HighPart = static_cast<LONG>(last_write.dwHighDateTime);
  info.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  return SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info) != 0;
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
  return file && folder && !SameName(*file, *folder + L"\\" + path.substr(slash + 1));
}

bool WriteThrough(const std::wstring& from, const std::wstring& to) {
  Handle source = Open(from, GENERIC_READ, FILE_SHARE_READ);
  BY_HANDLE_FILE_INFORMATION source_info{};
  if (!source || !GetFileInformationByHandle(source.get(), &source_info) || source_info.nFileSizeHigh != 0) {
    return false;
  }
  std::vector<char> bytes(source_info.nFileSizeLow);
  DWORD read = 0;
  if (!bytes.empty() && (!ReadFile(source.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                         read != bytes.size())) {
    return false;
  }

  // A read-only target can't be opened for writing, but its attributes can be changed.
  if (Handle attributes_only = Open(to, FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, kShareAll)) {
    BY_HANDLE_FILE_INFORMATION target_info{};
    if (GetFileInformationByHandle(attributes_only.get(), &target_info) &&
        (target_info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
      SetBasicInfo(attributes_only.get(), FILETIME{}, target_info.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
    }
  }
  Handle target = Open(to, GENERIC_WRITE, 0);
  if (!target) return false;
  DWORD written = 0;
  if (!bytes.empty() && (!WriteFile(target.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
                         written != bytes.size())) {
    return false;
  }
  return SetEndOfFile(target.get()) &&
         SetBasicInfo(target.get(), source_info.ftLastWriteTime, source_info.dwFileAttributes);
}

}  // namespace vantrel::platform::win32
