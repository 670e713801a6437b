#include "platform/win32/win32_game_file_dialog.h"

#include <commdlg.h>

#include <vector>

#include "platform/win32/file_dialog_args.h"
#include "platform/win32/system_function.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

namespace {
// Description and pattern, each ending in a null, then the null that ends the list.
constexpr wchar_t kFilter[] = L"UT3.exe\0UT3.exe\0";
// Read-only box hidden, resizable, Explorer style. The name need not exist, and browsing may leave
// the current directory at the picked file's folder, so that later runs find the game there
// without asking again.
constexpr DWORD kFlags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER;
}  // namespace

std::string Win32GameFileDialog::Execute() {
  std::vector<wchar_t> buffer;
  OPENFILENAMEW dialog = FileDialogArgs(owner_, kFilter, Utf16(file_name_), buffer, kFlags);
  dialog.lpstrTitle = L"UT3";
  // A cancelled dialog keeps the previous name.
  static const auto get_open_file_name = SystemFunction<decltype(GetOpenFileNameW)>("comdlg32.dll", "GetOpenFileNameW");
  if (get_open_file_name(&dialog)) file_name_ = Utf8(buffer.data());
  return file_name_;
}

}  // namespace vantrel::platform::win32
