// Stands in for the game in tests: writes the parameter text it was started with and its current
// directory into the file named by VANTREL_STAND_IN_LOG, then exits. The log reads
//   args=<parameters, exactly as passed>\r\n
//   cwd=<current directory>\r\n
// It is written beside its final name and renamed into place, so a test that waits for the file
// never reads half of it. Wait for it to read, though, not only to exist: Wine's rename holds the
// file open for deletion a moment after its new name shows, and an open for reading (which does
// not share deletion) fails meanwhile.
//
// Like the game started for a benchmark, it first adds one frame-rate chart to "<Map>-FPS-PC.log" in
// the statistics folder under Documents (the folders made if missing), dumped at its start time
// plus the run's seconds plus a little, in local time. Its frame rates follow from the command
// line's seconds and the charts already in the file, so a test knows them beforehand: the average
// is 20 + (seconds mod 40) FPS (40 FPS for 60 seconds) in a new file, and, as repeated runs of a
// game differ a little, 0.5 or 1 FPS more for the second and third chart of every three in it. The
// log comes after the chart, so a test that has the log has the chart too. A start without a level
// writes no chart.
//
// With VANTREL_STAND_IN_NO_CHART set it writes no chart, as a game that crashed would; with
// VANTREL_STAND_IN_NO_CHART_AT=<n> only its n-th start does (counted from 1 in <log>.starts, which
// a test that sets the variable removes first), as a game that crashes once in a series; with
// VANTREL_STAND_IN_DUMP_NOW set, the chart is dated now: the stand-in plays no time, and a game
// dates its chart as it ends.
//
// With VANTREL_STAND_IN_HOLD=<file> it first opens that file without sharing, as a game busy with
// its configuration might, and keeps it open after writing the log until the file named by
// VANTREL_STAND_IN_RELEASE exists (two minutes at most). The log's arrival tells that the file is
// held.
//
// As games and their launchers do, it can also:
// - hand over: with VANTREL_STAND_IN_HAND_OVER=<exe>[|<exe>...] it starts the first executable (a
//   copy of itself under another name) with the same parameters, handing it the rest of the list,
//   and ends at once, writing nothing;
// - play until told: with VANTREL_STAND_IN_PLAY_UNTIL=<file> it writes <file>.playing, then plays
//   until <file> exists before it writes its chart and log (two minutes at most);
// - play a while: with VANTREL_STAND_IN_PLAY_SECONDS=<n> it writes <log>.playing, then sleeps n
//   seconds before its chart;
// - save as it quits: with VANTREL_STAND_IN_SAVES_ON_QUIT set, it writes back, as its last act,
//   the configuration file (UTEngine.ini under Documents) as it read it at its start;
// - play as the settings make it: with VANTREL_STAND_IN_SCALES set, its average follows the
//   resolution of the command line and the level detail of the configuration it finds at its start:
//   60 * sqrt(1920 * 1080 / pixels) * (1 - 0.1 * DetailMode) FPS, and a little noise (-0.4 %, -0.2
//   %, 0, +0.2 %, +0.4 % in turn by the charts already in the file), rounded to 0.01;
// - say what it found: with VANTREL_STAND_IN_RECORD=<file> it appends, at its start, a line of what
//   the configuration file held to that file:
//     args=<parameters>|Fullscreen=<v>|AllowD3D10=<v>|DetailMode=<v>|TEXTUREGROUP_World=<v>\r\n
//   each value as the file's [SystemSettings] has it, empty when it has none.
#include <windows.h>

#include <shlobj.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string Variable(const char* name) {
  char value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, MAX_PATH);
  return length == 0 || length >= MAX_PATH ? std::string() : std::string(value);
}

bool WriteLog(const std::string& log_path, const std::string& text) {
  const std::string partial = log_path + ".partial";
  HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  if (!ok || written != text.size()) return false;
  return MoveFileExA(partial.c_str(), log_path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

void AppendLine(const std::string& path, const std::string& line) {
  HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}

// --- the chart --------------------------------------------------------------------------------

constexpr ULONGLONG kTicksPerSecond = 10000000;  // FILETIME counts 100 ns
constexpr int kDumpDelaySeconds = 5;             // loading the level and writing the chart

// The value of "-name=<value>" among the parameters; empty when not there.
std::string Switch(const std::string& parameters, const std::string& name) {
  const std::size_t at = parameters.find(" -" + name + "=");
  if (at == std::string::npos) return {};
  const std::size_t from = at + name.size() + 3;
  return parameters.substr(from, parameters.find(' ', from) - from);
}

SYSTEMTIME LocalTimeAfter(int seconds) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  FILETIME ticks;
  SystemTimeToFileTime(&now, &ticks);
  ULARGE_INTEGER value{{ticks.dwLowDateTime, ticks.dwHighDateTime}};
  value.QuadPart += static_cast<ULONGLONG>(seconds) * kTicksPerSecond;
  ticks = {value.LowPart, value.HighPart};
  SYSTEMTIME later;
  FileTimeToSystemTime(&ticks, &later);
  return later;
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(handle, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  CloseHandle(handle);
  return text;
}

// The charts a chart file holds already: its lines that begin one.
int ChartsIn(const std::wstring& file) {
  const std::string text = ReadFileBytes(file).value_or("");
  int charts = 0;
  for (std::size_t at = text.find("Dumping FPS chart"); at != std::string::npos;
       at = text.find("Dumping FPS chart", at + 1)) {
    ++charts;
  }
  return charts;
}

// The value of `key` in the [SystemSettings] section of an INI file's text; empty when not there.
std::string SystemSetting(const std::string& ini, const std::string& key) {
  bool in_section = false;
  for (std::size_t at = 0; at < ini.size();) {
    std::size_t end = ini.find('\n', at);
    if (end == std::string::npos) end = ini.size();
    std::string line = ini.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      in_section = _stricmp(line.c_str(), "[SystemSettings]") == 0;
    } else if (in_section && line.size() > key.size() && line[key.size()] == '=' &&
               _strnicmp(line.c_str(), key.c_str(), key.size()) == 0) {
      return line.substr(key.size() + 1);
    }
  }
  return {};
}

constexpr const char* kRecordedKeys[] = {"Fullscreen", "AllowD3D10", "DetailMode", "TEXTUREGROUP_World"};

// What the settings make the frame rate, before the noise.
double ScaledAverage(const std::string& parameters, const std::string& config, int charts_before) {
  const double pixels = std::atof(Switch(parameters, "ResX").c_str()) * std::atof(Switch(parameters, "ResY").c_str());
  const double detail = std::atof(SystemSetting(config, "DetailMode").c_str());
  const double noise = 0.002 * (charts_before % 5 - 2);
  const double fps = 60 * std::sqrt(1920.0 * 1080 / (pixels > 0 ? pixels : 1920.0 * 1080)) * (1 - 0.1 * detail);
  return std::round(fps * (1 + noise) * 100) / 100;
}

std::string Chart(const std::string& parameters, int charts_before, const std::optional<std::string>& scaled_by) {
  const int seconds = std::atoi(Switch(parameters, "seconds").c_str());
  const bool fly = parameters.find("?causeevent=FlyThrough") != std::string::npos;
  const double average = scaled_by ? ScaledAverage(parameters, *scaled_by, charts_before)
                                   : 20 + (seconds < 0 ? 0 : seconds) % 40 + 0.5 * (charts_before % 3);
  // A real game dumps its chart as it ends; by default the stand-in dates it as if it had played.
  const bool dump_now = !Variable("VANTREL_STAND_IN_DUMP_NOW").empty();
  const SYSTEMTIME dump = LocalTimeAfter(dump_now ? 0 : seconds + kDumpDelaySeconds);

  char line[256];
  std::snprintf(line, sizeof line, "Dumping FPS chart at %04d.%02d.%02d-%02d.%02d.%02d using build 3809 %s\r\n",
                dump.wYear, dump.wMonth, dump.wDay, dump.wHour, dump.wMinute, dump.wSecond,
                fly ? "fly-through" : "bot match");
  std::string chart = line;
  // Half the time in the average's bucket, a quarter on either side, and a slow tail of 0.5 % in
  // 10 - 15 FPS taken from the slower quarter.
  const int home = static_cast<int>(average) / 5 * 5;
  for (int low = 0; low < 60; low += 5) {
    double time = 0;
    if (low == home) time += 50;
    if (low == home - 5) time += 25 - 0.5;
    if (low == home + 5) time += 25;
    if (low == 10) time += 0.5;
    std::snprintf(line, sizeof line, "Bucket: %2d - %2d  Time: %5.2f  Frame: %5.2f\r\n", low, low + 5, time, time);
    chart += line;
  }
  std::snprintf(line, sizeof line, "Bucket: 60 - 999  Time: %5.2f  Frame: %5.2f\r\n", 0.0, 0.0);
  chart += line;
  std::snprintf(line, sizeof line,
                "%d frames collected over %d.00 seconds, disregarding 5.00 seconds for a %.2f FPS average, "
                "%.2f percent of time spent > 30 FPS\r\n",
                static_cast<int>(average * seconds), seconds, average,
                average >= 35   ? 75.0
                : average >= 30 ? 50.0
                                : 0.0);
  return chart + line;
}

std::wstring DocumentsFolder() {
  wchar_t documents[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, documents))) return {};
  return documents;
}

std::wstring ConfigFile() {
  return DocumentsFolder() + L"\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini";
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(handle);
}

// Starts the next of the list with these parameters and the rest of the list; true once started.
bool HandOver(const std::string& list, const char* parameters) {
  const std::size_t bar = list.find('|');
  const std::string next = list.substr(0, bar);
  SetEnvironmentVariableA("VANTREL_STAND_IN_HAND_OVER",
                          bar == std::string::npos ? nullptr : list.substr(bar + 1).c_str());
  std::string command_line = "\"" + next + "\" " + parameters;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(next.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return false;
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

bool CreateFolders(const std::wstring& folder) {
  for (std::size_t at = folder.find(L'\\', 3); at != std::wstring::npos; at = folder.find(L'\\', at + 1)) {
    CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
  }
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool WriteChart(const std::string& parameters, const std::optional<std::string>& scaled_by) {
  const std::string map = parameters.substr(0, parameters.find_first_of("? "));
  if (map.empty()) return true;  // no level to play, no chart (the game would show its menu)
  const std::wstring documents = DocumentsFolder();
  if (documents.empty()) return false;
  const std::wstring stats = documents + L"\\My Games\\Unreal Tournament 3\\UTGame\\Stats";
  if (!CreateFolders(stats)) return false;
  const std::wstring file = stats + L"\\" + std::wstring(map.begin(), map.end()) + L"-FPS-PC.log";
  HANDLE log = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return false;
  const std::string chart = Chart(parameters, ChartsIn(file), scaled_by);
  DWORD written = 0;
  const BOOL ok = WriteFile(log, chart.data(), static_cast<DWORD>(chart.size()), &written, nullptr);
  CloseHandle(log);
  return ok && written == chart.size();
}

// This start's number, from 1, counted in the file `counter`.
int CountedStart(const std::string& counter) {
  const std::wstring path(counter.begin(), counter.end());
  const int start = std::atoi(ReadFileBytes(path).value_or("0").c_str()) + 1;
  WriteFileBytes(path, std::to_string(start));
  return start;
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
  if (const std::string hand_over = Variable("VANTREL_STAND_IN_HAND_OVER"); !hand_over.empty()) {
    return HandOver(hand_over, parameters) ? 0 : 8;
  }
  const std::optional<std::string> config_read =
      Variable("VANTREL_STAND_IN_SAVES_ON_QUIT").empty() ? std::nullopt : ReadFileBytes(ConfigFile());
  const std::optional<std::string> config_at_start = ReadFileBytes(ConfigFile());
  if (const std::string record = Variable("VANTREL_STAND_IN_RECORD"); !record.empty()) {
    std::string line = std::string("args=") + parameters;
    for (const char* key : kRecordedKeys)
      line += std::string("|") + key + "=" + SystemSetting(config_at_start.value_or(""), key);
    AppendLine(record, line + "\r\n");
  }
  const std::optional<std::string> scaled_by = Variable("VANTREL_STAND_IN_SCALES").empty()
                                                   ? std::nullopt
                                                   : std::optional<std::string>(config_at_start.value_or(""));
  if (const std::string play_until = Variable("VANTREL_STAND_IN_PLAY_UNTIL"); !play_until.empty()) {
    WriteLog(play_until + ".playing", "");  // that it plays, for a test to wait for
    WaitForRelease(play_until);
  }
  // A benchmark's own figures want a game that costs nothing while it plays.
  if (const int seconds = std::atoi(Variable("VANTREL_STAND_IN_PLAY_SECONDS").c_str()); seconds > 0) {
    WriteLog(log_path + ".playing", "");  // that it plays, for a benchmark to wait for
    Sleep(static_cast<DWORD>(seconds) * 1000);
  }

  const std::string hold_path = Variable("VANTREL_STAND_IN_HOLD");
  HANDLE held = INVALID_HANDLE_VALUE;
  if (!hold_path.empty()) {
    held = CreateFileA(hold_path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) return 6;
  }

  // Without a chart (no Documents folder, say) the start is still logged: tests of the launch
  // alone wait for the log.
  const int no_chart_at = std::atoi(Variable("VANTREL_STAND_IN_NO_CHART_AT").c_str());
  const bool crashes = !Variable("VANTREL_STAND_IN_NO_CHART").empty() ||
                       (no_chart_at > 0 && CountedStart(log_path + ".starts") == no_chart_at);
  const bool charted = crashes || WriteChart(parameters, scaled_by);

  char cwd[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, cwd);
  const std::string text = std::string("args=") + parameters + "\r\ncwd=" + cwd + "\r\n";
  const bool logged = WriteLog(log_path, text);

  if (held != INVALID_HANDLE_VALUE) {
    if (logged) WaitForRelease(Variable("VANTREL_STAND_IN_RELEASE"));
    CloseHandle(held);
  }
  if (config_read) WriteFileBytes(ConfigFile(), *config_read);
  return !logged ? 4 : charted ? 0 : 7;
}
