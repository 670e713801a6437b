#pragma once
// Files through their handles: closing handles and searches, and what copying and reading whole
// files needs, shared by the file system, the write through a link and the chart folder.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

namespace vantrel::platform::win32 {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct FindCloser {
  void operator()(HANDLE search) const { FindClose(search); }
};
using FindHandle = std::unique_ptr<void, FindCloser>;

inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// An existing file, opened through any link (no FILE_FLAG_OPEN_REPARSE_POINT): the handle is the
// file it leads to. Empty when it can't be opened.
Handle Open(const std::wstring& path, DWORD access, DWORD share, DWORD flags = 0);

bool ReadAll(HANDLE file, std::string& bytes);
bool WriteAll(HANDLE file, std::string_view bytes);
// Zero times are left as they are; attributes 0 mean none.
bool SetBasicInfo(HANDLE file, FILETIME last_write, DWORD attributes);

}  // namespace vantrel::platform::win32
