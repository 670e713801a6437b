#include "tests/support/files.h"

#include <windows.h>

#include <shlobj.h>

#include <fstream>
#include <sstream>

#include "platform/win32/wide_text.h"

namespace vantrel::test_support {

using platform::win32::Utf16;
using platform::win32::Utf8;

std::string TempPath() {
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  return Utf8(temp);
}

std::string ReadBytes(const std::string& path) {
  // Sharing both reading and writing lets this open a file that another process is still writing,
  // such as a log, provided that process shares reading.
  HANDLE file = CreateFileW(Utf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char buffer[4096];
  // At the end of a file ReadFile succeeds with a count of 0, so the loop tests both: 5000 bytes
  // arrive as 4096, then 904, then 0. A read that fails midway also ends it, and the bytes
  // gathered so far are returned.
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

bool CopyFixture(const std::string& fixture, const std::string& to) {
  const std::wstring target = Utf16(to);
  // A read-only file already at the target would make the copy fail; with no file there, this call
  // fails without consequence.
  SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!CopyFileW(Utf16(fixture).c_str(), target.c_str(), FALSE)) return false;
  // CopyFileW carries the fixture's attributes over, so the copy of a read-only fixture is
  // read-only until this call.
  return SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// "a\r\n\r\nb" gives "a", "" and "b". "a\r\n" gives only "a", since start then equals the size and
// the loop ends.
std::vector<std::string> CrlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool Exists(const std::string& path) { return GetFileAttributesW(Utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool OpensUnshared(const std::string& path) {
  // A share mode of 0 asks for the file alone, so the open fails while another handle reads or
  // writes it. A missing file gives false as well.
  HANDLE file = CreateFileW(Utf16(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

void RemovePaths(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    const std::wstring wide = Utf16(path);
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    // DeleteFileW fails on a folder and RemoveDirectoryW on a file, so both can be tried without
    // asking which it is.
    DeleteFileW(wide.c_str());
    RemoveDirectoryW(wide.c_str());
  }
}

bool WritesReadOnlyFiles() {
  const std::string probe = TempPath() + "vantrel_read_only_probe";
  // A probe left by an interrupted run would be read-only and block the new one.
  SetReadOnly(probe, false);
  DeleteFileA(probe.c_str());
  HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_READONLY, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  // The handle that creates a file may write to it whatever its attributes, so only this second
  // open puts the question.
  file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  const bool writes = file != INVALID_HANDLE_VALUE;
  if (writes) CloseHandle(file);
  SetReadOnly(probe, false);
  DeleteFileA(probe.c_str());
  return writes;
}

bool IsDirectory(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void SetReadOnly(const std::string& path, bool read_only) {
  // Replaces the whole attribute set, so a hidden or archive mark is dropped too.
  SetFileAttributesA(path.c_str(), read_only ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

std::string CurrentDirectory() {
  char path[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, path);
  return path;
}

std::string Documents() {
  wchar_t documents[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
  return Utf8(documents) + "\\";
}

std::string MakeConfigDir(const std::string& root) {
  std::string dir = root;
  for (const char* part : {"My Games", "Unreal Tournament 3", "UTGame", "Config"}) {
    dir += std::string(part) + "\\";
    // Makes one level per call, so parents come first; a folder that already exists just makes the
    // call fail. The root must end in a backslash, as the first part is appended directly.
    CreateDirectoryW(Utf16(dir).c_str(), nullptr);
  }
  return dir;
}

namespace {

// A folder and everything in it, read-only files included.
void RemoveTree(const std::string& dir) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      const std::string path = dir + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A link: never into it, or what it leads to would go too.
        RemoveDirectoryA(path.c_str()) || DeleteFileA(path.c_str());
      } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        SetReadOnly(path, false);
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(dir.c_str());
}

}  // namespace

TempFolder::TempFolder() {
  // Always a folder of its own, new and empty: Wine gives out process ids again, and an earlier
  // test program killed midway leaves its folders behind under the same names.
  static int counter = 0;
  do {
    std::ostringstream name;
    name << TempPath() << "vantrel-test-" << GetCurrentProcessId() << "-" << ++counter;
    path_ = name.str();
  } while (!CreateDirectoryA(path_.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TempFolder::~TempFolder() { RemoveTree(path_); }

CreatedFolders::CreatedFolders(const std::string& dir) {
  // Every backslash after the drive ends one folder of the chain.
  for (size_t pos = dir.find('\\', 3); pos != std::string::npos; pos = dir.find('\\', pos + 1)) {
    const std::string folder = dir.substr(0, pos);
    // Only folders made here are noted, so those that were there before survive the destructor.
    // For "C:\\a\\b\\" the candidates are "C:\\a", then "C:\\a\\b".
    if (!IsDirectory(folder) && CreateDirectoryA(folder.c_str(), nullptr)) created_.push_back(folder);
  }
}

CreatedFolders::~CreatedFolders() {
  // Deepest first, as a parent can go only once its child has.
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) RemoveDirectoryA(it->c_str());
}

}  // namespace vantrel::test_support
