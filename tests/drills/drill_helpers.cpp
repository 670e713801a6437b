#include "tests/drills/drill_helpers.h"

#include <fstream>
#include <iterator>

#include "tests/app/pump.h"

namespace vantrel::drills {

ErrorBoxes::ErrorBoxes()
    : thread_([this] {
        HWND answered = nullptr;  // until its modal loop ends, an answered box is still found
        while (!stop_) {
          HWND box = FindWindowA("#32770", "Vantrel");
          if (box != nullptr && box != answered) {
            answered = box;
            char text[512] = {};
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the message box's text control
            {
              std::lock_guard<std::mutex> lock(mutex_);
              texts_.push_back(text);
            }
            SendMessageA(box, WM_COMMAND, IDOK, 0);
          }
          Sleep(50);
        }
      }) {}

ErrorBoxes::~ErrorBoxes() {
  stop_ = true;
  thread_.join();
}

std::vector<std::string> ErrorBoxes::Texts() {
  std::lock_guard<std::mutex> lock(mutex_);
  return texts_;
}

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
bool StandInGame::WaitStarted() { return app::testing::PumpUntil([this] { return Started(); }); }

bool StandInGame::Release() {
  if (released_) return true;
  released_ = true;
  HANDLE file = CreateFileA(release_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  bool free = true;
  if (process_ != nullptr) {
    free = WaitForSingleObject(process_, app::testing::kPatienceMs) == WAIT_OBJECT_0;
    CloseHandle(process_);
    process_ = nullptr;
  } else if (!hold_.empty()) {
    // Started by the main window, so not ours to wait for: wait for the file it held instead.
    free = app::testing::PumpUntil([this] { return OpensUnshared(hold_); });
  }
  return free;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool CopyFixture(const std::string& fixture, const std::string& to) {
  SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!CopyFileA(fixture.c_str(), to.c_str(), FALSE)) return false;
  return SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL) != 0;  // writable, whatever the fixture's own mode
}

bool IsReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool OpensUnshared(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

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
