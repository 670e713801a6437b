// Stands in for the game in tests: writes the parameter text it was started with and its current
// directory into the file named by VANTREL_STAND_IN_LOG, then exits. The log reads
//   args=<parameters, exactly as passed>\r\n
//   cwd=<current directory>\r\n
// It is written beside its final name and renamed into place, so a test that waits for the file
// never reads half of it.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR parameters, int) {
  char log_path[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("VANTREL_STAND_IN_LOG", log_path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 2;

  char cwd[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, cwd);
  const std::string text = std::string("args=") + parameters + "\r\ncwd=" + cwd + "\r\n";

  const std::string partial = std::string(log_path) + ".partial";
  HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return 3;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  if (!ok || written != text.size()) return 4;
  return MoveFileExA(partial.c_str(), log_path, MOVEFILE_REPLACE_EXISTING) ? 0 : 5;
}
