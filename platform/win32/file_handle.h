#pragma once
// Files through their handles: what copying and reading whole files needs, shared by the file
// system, the write through a link and the chart folder.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/handles.h"

namespace vantrel::platform::win32 {

inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// An existing file, opened through any link (no FILE_FLAG_OPEN_REPARSE_POINT): the handle is the
// file it leads to. Empty when it can't be opened.
FileHandle Open(const std::wstring& path, DWORD access, DWORD share, DWORD flags = 0);

bool ReadAll(HANDLE file, std::string& bytes);
bool WriteAll(HANDLE file, std::string_view bytes);
// Zero times are left as they are; attributes 0 mean none.
bool SetBasicInfo(HANDLE file, FILETIME last_write, DWORD attributes);

}  // namespace vantrel::platform::win32
