#include "platform/win32/win32_chart_folder.h"

#include <windows.h>

#include <algorithm>

#include "platform/error.h"
#include "platform/win32/file_handle.h"
#include "platform/win32/system_reason.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
  return folder + "\\" + name;
}

}  // namespace

std::optional<std::vector<std::string>> Win32ChartFolder::ListFiles(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  const DWORD attributes = GetFileAttributesW(Utf16(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return std::nullopt;
  }
  WIN32_FIND_DATAW found{};
  const FindHandle search(FindFirstFileW(Utf16(InFolder(folder, "*")).c_str(), &found));
  if (!search) {
    const DWORD reason = GetLastError();
    if (reason == ERROR_FILE_NOT_FOUND) return std::vector<std::string>{};
    throw Error(WithSystemReason("Unable to list the folder " + folder, reason));
  }
  std::vector<std::string> names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    // A name with no UTF-8 form (a lone surrogate) could not be opened by its UTF-8 path either.
    try {
      names.push_back(Utf8(found.cFileName));
    } catch (const Error&) {
    }
  } while (FindNextFileW(search.get(), &found));
  return names;
}

namespace {

// Read only, and shared: the game may be appending a chart right now, and nothing here may stop it
// or change the file.
class Win32ChartFileContent : public ChartFileContent {
 public:
  explicit Win32ChartFileContent(const std::string& path)
      : path_(path),
        file_(win32::Open(Utf16(path), GENERIC_READ, kShareAll, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN)) {
    if (!file_) throw Error(WithSystemReason("Unable to open " + path, GetLastError()));
  }

  std::size_t Read(char* into, std::size_t size) override {
    DWORD read = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!::ReadFile(file_.get(), into, wanted, &read, nullptr)) {
      throw Error(WithSystemReason("Unable to read " + path_, GetLastError()));
    }
    return read;  // 0: the end, or the file shrank while we read it
  }

 private:
  std::string path_;
  FileHandle file_;
};

}  // namespace

std::unique_ptr<ChartFileContent> Win32ChartFolder::Open(const std::string& folder, const std::string& name) {
  return std::make_unique<Win32ChartFileContent>(InFolder(folder, name));
}

}  // namespace vantrel::platform::win32
