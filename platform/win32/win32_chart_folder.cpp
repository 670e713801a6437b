#include "platform/win32/win32_chart_folder.h"

#include <windows.h>

#include "platform/error.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
  return folder + "\\" + name;
}

// Closes a search or a file when the function that opened it ends, thrown out or not.
template <BOOL(WINAPI* Close)(HANDLE)>
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) Close(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};
using FindHandle = Handle<FindClose>;
using FileHandle = Handle<CloseHandle>;

}  // namespace

std::optional<std::vector<std::string>> Win32ChartFolder::ListFiles(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  const DWORD attributes = GetFileAttributesW(Utf16(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return std::nullopt;
  }
  WIN32_FIND_DATAW found{};
  FindHandle search(FindFirstFileW(Utf16(InFolder(folder, "*")).c_str(), &found));
  if (search.get() == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return std::vector<std::string>{};
    throw Error("Unable to list the folder " + folder);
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

std::string Win32ChartFolder::ReadFile(const std::string& folder, const std::string& name) {
  const std::string path = InFolder(folder, name);
  // Read only, and shared: the game may be appending a chart right now, and nothing here may stop
  // it or change the file.
  FileHandle file(CreateFileW(Utf16(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) throw Error("Unable to open " + path);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) throw Error("Unable to read " + path);
  // A chart file of more than 256 MiB is no chart file: reading it whole would only exhaust memory.
  constexpr LONGLONG kLargest = 256LL << 20;
  if (size.QuadPart > kLargest) throw Error(path + " is too large for a chart file");
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!::ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr)) {
      throw Error("Unable to read " + path);
    }
    if (read == 0) break;  // the file shrank while we read it
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace vantrel::platform::win32
