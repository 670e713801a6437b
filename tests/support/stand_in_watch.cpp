#include "tests/support/stand_in_watch.h"

#include "tests/support/files.h"
#include "tests/support/pump.h"

namespace vantrel::test_support {

StandInGame::StandInGame(const std::string& hold) : hold_(hold) {
  const std::string base = TempPath() + "vantrel_stand_in_" + std::to_string(GetCurrentProcessId());
  log_ = base + ".log";
  release_ = base + ".release";
  // Files left by an earlier object in this process would pass for a log already written or a
  // release already given.
  DeleteFileA(log_.c_str());
  DeleteFileA(release_.c_str());
  SetEnvironmentVariableA("VANTREL_STAND_IN_LOG", log_.c_str());
  // Null removes the variable, so no earlier hold is inherited.
  SetEnvironmentVariableA("VANTREL_STAND_IN_HOLD", hold.empty() ? nullptr : hold.c_str());
  SetEnvironmentVariableA("VANTREL_STAND_IN_RELEASE", release_.c_str());
}

StandInGame::~StandInGame() {
  // Comes first, because the wait needs the release file to be still there.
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
  // Quoted, so that a path with spaces stays one argument.
  std::string command = "\"" + exe + "\"";
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  return true;
}

std::string StandInGame::Log() const { return ReadBytes(log_); }

std::string StandInGame::WaitForLog() {
  std::string log;
  // Keeps the very text that passed the test, so the log isn't read again.
  PumpUntil([&] { return !(log = Log()).empty(); });
  return log;
}

bool StandInGame::Release() {
  if (released_) return true;
  // Set before the waiting, so the signal and the wait happen once and the destructor's call does
  // nothing more after an explicit one.
  released_ = true;
  // The file stays empty.
  HANDLE file = CreateFileA(release_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  bool free = true;
  if (process_ != nullptr) {
    free = WaitForSingleObject(process_, kPatienceMs) == WAIT_OBJECT_0;
    CloseHandle(process_);
    process_ = nullptr;
  } else if (!hold_.empty()) {
    // Started by the main window, so not ours to wait for: wait for the file it held instead.
    free = PumpUntil([this] { return OpensUnshared(hold_); });
  }
  return free;
}

}  // namespace vantrel::test_support
