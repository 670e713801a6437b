// Stands in for the game in tests: writes the parameter text it was started with and its current
// directory into the file named by VANTREL_STAND_IN_LOG, then exits. The log reads
//   args=<parameters, exactly as passed>\r\n
//   cwd=<current directory>\r\n
// It is written beside its final name and renamed into place, so a test that waits for the file
// never reads half of it. Wait for it to read, though, not only to exist: Wine's rename holds the
// file open for deletion a moment after its new name shows, and an open for reading (which does
// not share deletion) fails meanwhile.
//
// With VANTREL_STAND_IN_HOLD=<file> it first opens that file without sharing, as a game busy with
// its configuration might, and keeps it open after writing the log until the file named by
// VANTREL_STAND_IN_RELEASE exists (two minutes at most). The log's arrival tells that the file is
// held.
#include <windows.h>

#include <string>

namespace {

std::string Variable(const char* name) {
  char value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, MAX_PATH);
  return length == 0 || length >= MAX_PATH ? std::string() : std::string(value);
}

bool WriteLog(const std::string& log_path, const std::string& text) {
  const std::string partial = log_path + ".partial";
  HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  if (!ok || written != text.size()) return false;
  return MoveFileExA(partial.c_str(), log_path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

void WaitForRelease(const std::string& release_path) {
  constexpr int kMaxWaitMs = 120000;
  constexpr int kPollMs = 50;
  for (int waited = 0; waited < kMaxWaitMs; waited += kPollMs) {
    if (GetFileAttributesA(release_path.c_str()) != INVALID_FILE_ATTRIBUTES) return;
    Sleep(kPollMs);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR parameters, int) {
  const std::string log_path = Variable("VANTREL_STAND_IN_LOG");
  if (log_path.empty()) return 2;

  const std::string hold_path = Variable("VANTREL_STAND_IN_HOLD");
  HANDLE held = INVALID_HANDLE_VALUE;
  if (!hold_path.empty()) {
    held = CreateFileA(hold_path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) return 6;
  }

  char cwd[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, cwd);
  const std::string text = std::string("args=") + parameters + "\r\ncwd=" + cwd + "\r\n";
  const bool logged = WriteLog(log_path, text);

  if (held != INVALID_HANDLE_VALUE) {
    if (logged) WaitForRelease(Variable("VANTREL_STAND_IN_RELEASE"));
    CloseHandle(held);
  }
  return logged ? 0 : 4;
}
