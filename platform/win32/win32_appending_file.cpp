#include "platform/win32/win32_appending_file.h"

#include <windows.h>

#include "platform/error.h"
#include "platform/win32/file_handle.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {

// The lock covers one byte far beyond any real journal: it keeps appenders in turn without ever
// keeping a reader from the bytes that are there.
constexpr DWORD kLockOffsetHigh = 0x100;  // 1 TiB
// Another appender holds it only for one short write. One that holds it longer (a program that hung
// in that moment) costs the Run no more than this; then the line is skipped.
constexpr LONGLONG kLockPatienceMicroseconds = 5000;

LONGLONG MicrosecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return (now.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart;
}

class AppendLock {
 public:
  explicit AppendLock(HANDLE file) : file_(file) {
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    for (;;) {
      OVERLAPPED at{};
      at.OffsetHigh = kLockOffsetHigh;
      if (LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        locked_ = true;
        return;
      }
      // A file system without locks: one write at the end is whole anyway.
      if (GetLastError() != ERROR_LOCK_VIOLATION) return;
      if (MicrosecondsSince(start) >= kLockPatienceMicroseconds) {
        held_elsewhere_ = true;
        return;
      }
      // A timed sleep could last a whole scheduler tick (15.6 ms on Windows): yield instead.
      SwitchToThread();
    }
  }
  ~AppendLock() {
    if (!locked_) return;
    OVERLAPPED at{};
    at.OffsetHigh = kLockOffsetHigh;
    UnlockFileEx(file_, 0, 1, 0, &at);
  }
  AppendLock(const AppendLock&) = delete;
  AppendLock& operator=(const AppendLock&) = delete;

  // Another appender kept it past the patience: nothing may be written now.
  bool HeldElsewhere() const { return held_elsewhere_; }

 private:
  HANDLE file_;
  bool locked_ = false;
  bool held_elsewhere_ = false;
};

std::string Tail(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) throw Error("Unable to read the file's size");
  const LONGLONG from = size.QuadPart < 2 ? 0 : size.QuadPart - 2;
  char bytes[2];
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(from);
  at.OffsetHigh = static_cast<DWORD>(from >> 32);
  DWORD read = 0;
  const DWORD wanted = static_cast<DWORD>(size.QuadPart - from);
  if (wanted > 0 && (!ReadFile(file, bytes, wanted, &read, &at) || read != wanted)) {
    throw Error("Unable to read the file's end");
  }
  return std::string(bytes, read);
}

bool TryAppend(const std::string& path, const std::function<std::string(std::string_view tail)>& compose) {
  const std::wstring wide = Utf16(path);
  // A read-only file is the user's "leave it alone", which Wine does not always enforce.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
  // Appending only: no write of this handle can land anywhere but at the end.
  const FileHandle file(CreateFileW(wide.c_str(), FILE_READ_DATA | FILE_APPEND_DATA | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
  if (!file) return false;
  const AppendLock lock(file.get());
  if (lock.HeldElsewhere()) return false;
  const std::string text = compose(Tail(file.get()));
  OVERLAPPED at_the_end{};
  at_the_end.Offset = 0xFFFFFFFF;
  at_the_end.OffsetHigh = 0xFFFFFFFF;
  DWORD written = 0;
  return WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, &at_the_end) != 0 &&
         written == text.size();
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

bool Win32AppendingFile::CreateFolders(const std::string& folder) {
  try {
    std::wstring path = Utf16(folder);
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    // Each folder from the top; those that exist already refuse quietly.
    for (std::size_t at = path.find_first_of(L"\\/"); at != std::wstring::npos;
         at = path.find_first_of(L"\\/", at + 1)) {
      if (at > 0 && path[at - 1] != L':' && path[at - 1] != L'\\')
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryW(path.c_str(), nullptr);
    return IsFolder(path);
  } catch (const Error&) {
    return false;
  }
}

bool Win32AppendingFile::Append(const std::string& path,
                                const std::function<std::string(std::string_view tail)>& compose) {
  try {
    return TryAppend(path, compose);
  } catch (const Error&) {
    return false;
  }
}

}  // namespace vantrel::platform::win32
