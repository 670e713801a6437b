#include "platform/win32/win32_export_file.h"

#include <vector>

#include "platform/error.h"
#include "platform/win32/file_dialog_args.h"
#include "platform/win32/file_handle.h"
#include "platform/win32/system_function.h"
#include "platform/win32/system_reason.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {

struct KindInfo {
  SavedKind kind;
  // Description and pattern, each ending in a null, then the null that ends the list.
  const wchar_t* filter;
  const wchar_t* extension;
};

constexpr KindInfo kKinds[] = {
    {SavedKind::kCsv, L"Comma-separated values (*.csv)\0*.csv\0All files (*.*)\0*.*\0", L"csv"},
    {SavedKind::kHtml, L"Web page (*.html)\0*.html;*.htm\0All files (*.*)\0*.*\0", L"html"},
    {SavedKind::kPng, L"PNG picture (*.png)\0*.png\0All files (*.*)\0*.*\0", L"png"},
    {SavedKind::kPlan, L"Vantrel plan (*.csv)\0*.csv\0All files (*.*)\0*.*\0", L"csv"},
};

const KindInfo& InfoOf(SavedKind kind) {
  for (const KindInfo& each : kKinds) {
    if (each.kind == kind) return each;
  }
  return kKinds[0];
}

// The folder of a path the dialog gave, for the next dialog to start in.
std::wstring FolderOf(const std::wstring& picked, WORD file_offset) {
  return file_offset > 0 && file_offset <= picked.size() ? picked.substr(0, file_offset) : std::wstring();
}

constexpr DWORD kFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_ENABLESIZING | OFN_EXPLORER;

// Beside the file, so that the rename that puts it in place stays on one volume.
constexpr wchar_t kPartialSuffix[] = L".partial";

}  // namespace

std::optional<std::string> Win32SaveDialog::AskSavePath(const std::string& suggested_name, SavedKind kind) {
  const KindInfo* info = &InfoOf(kind);
  std::vector<wchar_t> buffer;
  OPENFILENAMEW dialog = FileDialogArgs(owner_, info->filter, Utf16(suggested_name), buffer, kFlags);
  dialog.lpstrDefExt = info->extension;
  // Asked at the first dialog, not at the start: the shell's folders cost a moment to load.
  if (last_folder_.empty() && folders_ != nullptr) {
    if (const auto documents = folders_->SpecialFolder(kCsidlPersonal)) last_folder_ = Utf16(*documents);
  }
  if (!last_folder_.empty()) dialog.lpstrInitialDir = last_folder_.c_str();
  static const auto get_save_file_name = SystemFunction<decltype(GetSaveFileNameW)>("comdlg32.dll", "GetSaveFileNameW");
  if (!get_save_file_name(&dialog)) return std::nullopt;
  const std::wstring picked = buffer.data();
  if (const std::wstring folder = FolderOf(picked, dialog.nFileOffset); !folder.empty()) last_folder_ = folder;
  return Utf8(picked);
}

std::optional<std::string> Win32OpenDialog::AskOpenPath(SavedKind kind) {
  std::vector<wchar_t> buffer;
  OPENFILENAMEW dialog =
      FileDialogArgs(owner_, InfoOf(kind).filter, L"", buffer,
                     OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING | OFN_EXPLORER);
  if (!last_folder_.empty()) dialog.lpstrInitialDir = last_folder_.c_str();
  static const auto get_open_file_name = SystemFunction<decltype(GetOpenFileNameW)>("comdlg32.dll", "GetOpenFileNameW");
  if (!get_open_file_name(&dialog)) return std::nullopt;
  const std::wstring picked = buffer.data();
  if (const std::wstring folder = FolderOf(picked, dialog.nFileOffset); !folder.empty()) last_folder_ = folder;
  return Utf8(picked);
}

// Written beside the file first and put in its place in one rename once it is whole: a full disk
// or a failing write leaves the file it was to replace as it was, and nothing of its own.
void Win32FileWriter::WriteAll(const std::string& path, std::string_view bytes) {
  const std::wstring target = Utf16(path);
  const std::wstring partial = target + kPartialSuffix;
  bool written = false;
  DWORD reason = 0;
  {
    const FileHandle file(
        CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw Error(WithSystemReason("Unable to create " + path, GetLastError()));
    written = win32::WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    if (!written) reason = GetLastError();
  }
  if (written && !MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    written = false;
    reason = GetLastError();
  }
  if (!written) {
    DeleteFileW(partial.c_str());
    throw Error(WithSystemReason("Unable to write " + path, reason));
  }
}

}  // namespace vantrel::platform::win32
