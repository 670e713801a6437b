// What a player shares, seen from another program: the clipboard as a program pastes it, and a
// file name given to a Save dialog as a player types it.
#include <cstdio>
#include <string>

#include "tests/blackbox/probe.h"

namespace {

// The Save dialog's file name box: a combo box in the Explorer style, a plain edit box before it.
constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;

std::wstring Wide(const char* utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(length > 0 ? length - 1 : 0, L'\0');
  if (length > 1) MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
  return wide;
}

}  // namespace

int probe::PrintClipboard() {
  if (!OpenClipboard(nullptr)) return 1;
  int status = 1;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
      std::string text(length > 0 ? length - 1 : 0, '\0');
      if (length > 1) WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
      GlobalUnlock(data);
      std::fwrite(text.data(), 1, text.size(), stdout);
      status = 0;
    }
  }
  CloseClipboard();
  return status;
}

int probe::SaveAs(HWND dialog, const char* path) {
  HWND name = GetDlgItem(dialog, kFileNameCombo);
  if (name == nullptr) name = GetDlgItem(dialog, kFileNameEdit);
  if (name == nullptr) return 1;
  // WM_SETTEXT's text is carried across to the dialog's process.
  const std::wstring wide = Wide(path);
  if (!SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()))) return 1;
  return PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                      reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)))
             ? 0
             : 1;
}
