/*
 * Asks the user for a place to save and writes bytes there. Both parts work on UTF-8 paths and
 * stay independent: the dialog creates no file, and the writer asks nothing.
 */
#include "platform/win32/win32_export_file.h"

#include <vector>

#include "platform/error.h"
#include "platform/win32/file_dialog_args.h"
#include "platform/win32/system_function.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {
// Description and pattern, each ending in a null, then the null that ends the list.
constexpr wchar_t kFilter[] = L"Comma-separated values (*.csv)\0*.csv\0All files (*.*)\0*.*\0";
// The overwrite prompt matters because WriteAll empties an existing file unasked; OFN_NOCHANGEDIR
// keeps browsing from moving the current directory.
constexpr DWORD kFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_ENABLESIZING | OFN_EXPLORER;
}  // namespace

std::optional<std::string> Win32SaveDialog::AskSavePath(const std::string& suggested_name) {
  std::vector<wchar_t> buffer;
  OPENFILENAMEW dialog = FileDialogArgs(owner_, kFilter, Utf16(suggested_name), buffer, kFlags);
  // Added when the typed name has no extension: "report" becomes "report.csv".
  dialog.lpstrDefExt = L"csv";
  static const auto get_save_file_name = SystemFunction<decltype(GetSaveFileNameW)>("comdlg32.dll", "GetSaveFileNameW");
  // Cancelling and a failing dialog look alike to the caller.
  if (!get_save_file_name(&dialog)) return std::nullopt;
  return Utf8(buffer.data());
}

void Win32FileWriter::WriteAll(const std::string& path, std::string_view bytes) {
  HANDLE file =
      CreateFileW(Utf16(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw Error("Unable to create " + path);
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  // Closed before throwing, so a failed write leaks no handle.
  const bool closed = CloseHandle(file) != 0;
  if (!ok || !closed) throw Error("Unable to write " + path);
}

}  // namespace vantrel::platform::win32
