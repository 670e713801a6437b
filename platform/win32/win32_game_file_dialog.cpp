#include "platform/win32/win32_game_file_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/win32/system_function.h"

namespace vantrel::platform::win32 {

namespace {
// Description and pattern, each ending in a null, then the null that ends the list.
constexpr char kFilter[] = "UT3.exe\0UT3.exe\0";
}  // namespace

DWORD GameFileDialogFlags() { return OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER; }

std::string Win32GameFileDialog::Execute() {
  std::vector<char> buffer(std::max<size_t>(MAX_PATH, file_name_.size() + 1), '\0');
  file_name_.copy(buffer.data(), file_name_.size());

  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = kFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.lpstrTitle = "UT3";
  dialog.Flags = GameFileDialogFlags();
  // A cancelled dialog keeps the previous name.
  static const auto get_open_file_name =
      SystemFunction<decltype(GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA");
  if (get_open_file_name(&dialog)) file_name_ = buffer.data();
  return file_name_;
}

}  // namespace vantrel::platform::win32
