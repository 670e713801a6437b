#include "tests/drills/drill_helpers.h"

#include <shlobj.h>

#include "platform/win32/wide_text.h"

#include "tests/support/pump.h"

namespace vantrel::drills {

using platform::win32::Utf16;
using platform::win32::Utf8;

StandInGame::StandInGame(const std::string& hold) : hold_(hold) {
  const std::string base = TempPath() + "vantrel_drill_stand_in_" + std::to_string(GetCurrentProcessId());
  log_ = base + ".log";
  release_ = base + ".release";
  DeleteFileA(log_.c_str());
  DeleteFileA(release_.c_str());
  SetEnvironmentVariableA("VANTREL_STAND_IN_LOG", log_.c_str());
  SetEnvironmentVariableA("VANTREL_STAND_IN_HOLD", hold.empty() ? nullptr : hold.c_str());
  SetEnvironmentVariableA("VANTREL_STAND_IN_RELEASE", release_.c_str());
}

StandInGame::~StandInGame() {
  Release();
  SetEnvironmentVariableA("VANTREL_STAND_IN_LOG", nullptr);
  SetEnvironmentVariableA("VANTREL_STAND_IN_HOLD", nullptr);
  SetEnvironmentVariableA("VANTREL_STAND_IN_RELEASE", nullptr);
  DeleteFileA(log_.c_str());
  DeleteFileA(release_.c_str());
}

bool StandInGame::Start(const std::string& exe) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::string command = "\"" + exe + "\"";
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  return true;
}

bool StandInGame::Started() const { return Exists(log_); }

// The main window may be the one that starts it: its messages keep flowing meanwhile.
bool StandInGame::WaitStarted() { return test_support::PumpUntil([this] { return Started(); }); }

bool StandInGame::Release() {
  if (released_) return true;
  released_ = true;
  HANDLE file = CreateFileA(release_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  bool free = true;
  if (process_ != nullptr) {
    free = WaitForSingleObject(process_, test_support::kPatienceMs) == WAIT_OBJECT_0;
    CloseHandle(process_);
    process_ = nullptr;
  } else if (!hold_.empty()) {
    // Started by the main window, so not ours to wait for: wait for the file it held instead.
    free = test_support::PumpUntil([this] { return OpensUnshared(hold_); });
  }
  return free;
}

bool IsReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool OpensUnshared(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool Exists(const std::string& path) { return GetFileAttributesW(Utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

DocumentsMovedTo::DocumentsMovedTo(const std::string& folder)
    : folder_(folder),
      personal_("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", "Personal",
                folder) {
  CreateDirectoryW(Utf16(folder.substr(0, folder.rfind('\\'))).c_str(), nullptr);
  CreateDirectoryW(Utf16(folder).c_str(), nullptr);
}

DocumentsMovedTo::~DocumentsMovedTo() {
  std::string dir = folder_ + "\\My Games\\Unreal Tournament 3\\UTGame\\Config";
  for (const char* file : {"\\UTEngine.ini", "\\UTEngine.ini.bak"}) {
    SetFileAttributesW(Utf16(dir + file).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(Utf16(dir + file).c_str());
  }
  // Only empty folders go: anything else a test left in them stays in sight.
  for (; dir.size() >= folder_.rfind('\\'); dir.resize(dir.rfind('\\'))) {
    RemoveDirectoryW(Utf16(dir).c_str());
  }
}

std::string TempPath() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  return temp;
}

bool WritesReadOnlyFiles() {
  const std::string probe = TempPath() + "vantrel_drill_read_only_probe";
  SetFileAttributesA(probe.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(probe.c_str());
  HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_READONLY, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  const bool writes = file != INVALID_HANDLE_VALUE;
  if (writes) CloseHandle(file);
  SetFileAttributesA(probe.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(probe.c_str());
  return writes;
}

}  // namespace vantrel::drills
