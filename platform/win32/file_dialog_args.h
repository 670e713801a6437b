#pragma once
// What the open and the save dialog fill in alike: the owner, the filter (its first pattern
// chosen), the buffer that holds the offered name and receives the picked one, and the flags.
#include <windows.h>

#include <commdlg.h>

#include <string>
#include <vector>

namespace vantrel::platform::win32 {

// `offered` is copied into a fresh buffer of at least MAX_PATH characters, kept in `buffer`.
inline OPENFILENAMEW FileDialogArgs(HWND owner, const wchar_t* filter, const std::wstring& offered,
                                    std::vector<wchar_t>& buffer, DWORD flags) {
  buffer.assign(offered.size() + 1 > MAX_PATH ? offered.size() + 1 : MAX_PATH, L'\0');
  offered.copy(buffer.data(), offered.size());
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.Flags = flags;
  return dialog;
}

}  // namespace vantrel::platform::win32
