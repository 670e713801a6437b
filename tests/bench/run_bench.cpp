// Times the Run command (its journal line included) on a real copy of an engine configuration file
// against a bare loop of the same profile writes, alternating A B A B. Prints both medians, the spread and the ratio.
// Usage: run_bench <UTEngine.ini to copy> [rounds]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "run/engine_config.h"
#include "run/locations.h"
#include "run/run_command.h"
#include "tests/bench/bench_timing.h"
#include "tests/support/files.h"
#include "tests/support/scoped_changes.h"

namespace {

using namespace vantrel;

struct ProfileWrite {
  std::string section, key, value;
};

// Passes every write through and remembers it, so the bare loop replays exactly the same writes.
class RecordingProfile : public platform::Profile {
 public:
  explicit RecordingProfile(platform::Profile& inner) : inner_(inner) {}
  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override {
    if (recording) writes.push_back({section, key, value});
    return inner_.Write(file, section, key, value);
  }
  void Flush(const std::string& file) override { inner_.Flush(file); }
  bool recording = true;
  std::vector<ProfileWrite> writes;

 private:
  platform::Profile& inner_;
};

class NoLaunch : public platform::Shell {
 public:
  bool Execute(const std::string&, const std::string&, const std::string&, int) override {
    ++launches;
    return true;
  }
  int launches = 0;
};

class NoDialog : public platform::GameFileDialog {
 public:
  std::string Execute() override { return "UT3.exe"; }
};

class AlwaysYes : public platform::Question {
 public:
  bool AskYesNo(const std::string&) override { return true; }
};

using bench::Median;
using bench::NowMs;

// A fresh copy of the file, then a short rest before the clock starts. Under Wine a burst of file
// calls slows the calls that follow it, by up to four times for some milliseconds; without the rest
// each part would be timed partly under the after-effects of the part before it. A player's Run
// press, too, comes after the program has been idle.
constexpr DWORD kRestMs = 20;

void Fresh(const std::string& fixture, const std::string& config, const std::string& backup) {
  DeleteFileA(backup.c_str());
  if (!CopyFileA(fixture.c_str(), config.c_str(), FALSE)) {
    std::fprintf(stderr, "cannot copy %s to %s\n", fixture.c_str(), config.c_str());
    std::exit(1);
  }
  Sleep(kRestMs);
}

void MakeFolders(const std::string& path) {
  for (size_t i = 3; i < path.size(); ++i)
    if (path[i] == '\\') CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // The graphics driver is asked of a copy of this program, as the program asks a copy of itself.
  if (platform::win32::AsksForGraphicsDriver(GetCommandLineW())) return platform::win32::AnswerGraphicsDriver();
  if (argc < 2) {
    std::fprintf(stderr, "usage: run_bench <UTEngine.ini> [rounds]\n");
    return 2;
  }
  const std::string fixture = argv[1];
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

  platform::win32::Win32FileSystem files;
  platform::win32::Win32Profile real_profile;
  platform::win32::Win32Folders folders;
  platform::win32::Win32Screen screen;
  RecordingProfile profile(real_profile);
  NoLaunch shell;
  NoDialog dialog;
  AlwaysYes question;
  // The Run as the program makes it, its journal line included.
  platform::win32::Win32AppendingFile journal_file;
  platform::win32::Win32Clock clock;
  // What the game runs on is read at every Run, as the program does, with the graphics driver read
  // on its own thread at the start (a copy of this program asked), as the program reads it, and
  // done before the first Run press: a player's press comes after the window has faded in.
  platform::win32::GraphicsDriverReader graphics;
  const auto reading_start = std::chrono::steady_clock::now();
  graphics.Start();
  graphics.AfterFirst(std::chrono::seconds(30));
  std::printf("graphics_driver_first_read_ms=%.1f\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - reading_start).count());
  platform::win32::Win32Machine machine(&graphics);
  const run::JournalServices journal{journal_file, clock, "0", &machine};
  run::BackupRecord record;
  const run::RunEnvironment env{files, profile, folders, dialog, question, screen, shell, record, &journal};
  // The journal of this Wine user gets hundreds of lines here; it is put back as it was at the end.
  const test_support::FileKept journal_kept{run::StatsDir(folders) + "Vantrel runs.csv"};

  const std::string config = run::ConfigFile(folders);
  const std::string backup = run::BackupFile(folders);
  MakeFolders(run::ConfigDir(folders));

  // The game is "found" in the current directory, as in a real run from the game's folder.
  const std::string game_dir = test_support::TempPath() + "vantrel-bench";
  CreateDirectoryA(game_dir.c_str(), nullptr);
  SetCurrentDirectoryA(game_dir.c_str());
  CloseHandle(CreateFileA("UT3.exe", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));

  run::BenchmarkSelections selections;  // the defaults: level detail "1", texture detail "1"
  // One Run, its writes recorded for the bare loop; one round of the bare loop.
  const auto time_run = [&] {
    Fresh(fixture, config, backup);
    profile.writes.clear();
    profile.recording = true;
    record = {};
    const double t0 = NowMs();
    run::RunCommand(selections, env);
    const double ms = NowMs() - t0;
    profile.recording = false;
    run::Restore(files, folders, record);
    return ms;
  };
  const auto time_writes = [&] {
    Fresh(fixture, config, backup);
    const double t0 = NowMs();
    for (const ProfileWrite& w : profile.writes)
      WritePrivateProfileStringA(w.section.c_str(), w.key.c_str(), w.value.c_str(), config.c_str());
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, config.c_str());
    return NowMs() - t0;
  };
  // A first round of each, not counted, warms the caches and creates the journal; then the two go
  // first in turn, so that neither always has the other's after-effects (a file just written, the
  // disk cache) before it. The ratio is the median of the rounds' own ratios: a round's two figures
  // were taken close together, under the same load of the machine.
  time_run();
  time_writes();
  std::vector<double> run_ms, loop_ms, ratios;
  for (int round = 0; round < rounds; ++round) {
    double run = 0, writes = 0;
    if (round % 2 == 0) {
      run = time_run();
      writes = time_writes();
    } else {  // the writes recorded by the Run before
      writes = time_writes();
      run = time_run();
    }
    run_ms.push_back(run);
    loop_ms.push_back(writes);
    ratios.push_back(run / writes);
  }
  Fresh(fixture, config, backup);
  DeleteFileA(config.c_str());
  DeleteFileA("UT3.exe");

  auto spread = [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
  };
  const double a = Median(run_ms), b = Median(loop_ms);
  std::printf("run: %d rounds, %zu writes, %d launch(es) per round\n", rounds, profile.writes.size(),
              shell.launches / (rounds + 1));
  std::printf("run_ms_median=%.2f spread=%.2f\n", a, spread(run_ms));
  std::printf("bare_writes_ms_median=%.2f spread=%.2f\n", b, spread(loop_ms));
  std::printf("ratio=%.3f (goal <= 1.2); the rounds' own ratios %.3f to %.3f; of the medians %.3f\n", Median(ratios),
              *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()), a / b);
  return 0;
}
