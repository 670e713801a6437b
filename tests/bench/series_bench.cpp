// Times what a series that runs itself adds to each run beyond the game's own time and the chosen
// pause: from the moment one game's process has ended to the moment the next is being started,
// less the pause, with the stand-in game (which dates its chart at its end, as the game does) and
// the series ticked as the window ticks it. Against it, in the same program and in turns, the
// main program's Run press as run_bench times it (its journal line included, no launch).
// With "plan", the same for a plan of three configurations (three resolutions) in turns, each
// launch writing its own configuration. Prints both medians, their spread and the ratio.
// Usage: series_bench <UTEngine.ini to copy> <stand-in game> [rounds [plan]]
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_chart_folder.h"
#include "platform/win32/win32_game_processes.h"
#include "platform/win32/win32_platform.h"
#include "repeat/plan_session.h"
#include "repeat/series_session.h"
#include "run/engine_config.h"
#include "run/locations.h"
#include "run/run_command.h"
#include "tests/bench/bench_timing.h"
#include "tests/support/files.h"
#include "tests/support/scoped_changes.h"

namespace {

using namespace vantrel;

using bench::Median;
using bench::NowMs;

double Spread(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
}

// The system's processes, and when each game started was asked for and when its tree ended.
class TimedGames : public platform::GameProcesses {
 public:
  bool Start(const std::string& executable, const std::string& parameters,
             const std::function<void()>& ended) override {
    const double asked = NowMs();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      starts.push_back(asked);
    }
    return system_.Start(executable, parameters, [this, ended] {
      const double at = NowMs();
      {
        std::lock_guard<std::mutex> lock(mutex_);
        exits.push_back(at);
      }
      if (ended) ended();
    });
  }
  bool OwnRunning() override { return system_.OwnRunning(); }
  void EndOwn() override { system_.EndOwn(); }
  bool OthersRunning(const std::string& executable, const std::function<void()>& gone) override {
    return system_.OthersRunning(executable, gone);
  }

  std::vector<double> starts, exits;

 private:
  platform::win32::Win32GameProcesses system_;
  std::mutex mutex_;
};

class NoLaunch : public platform::Shell {
 public:
  bool Execute(const std::string&, const std::string&, const std::string&, int) override { return true; }
};
class NoDialog : public platform::GameFileDialog {
 public:
  std::string Execute() override { return "UT3.exe"; }
};
class AlwaysYes : public platform::Question {
 public:
  bool AskYesNo(const std::string&) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: series_bench <UTEngine.ini> <stand-in game> [rounds [plan]]\n");
    return 2;
  }
  const std::string fixture = argv[1];
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  const bool plan = argc > 4 && std::string(argv[4]) == "plan";
  constexpr int kRunsPerSeries = 3;
  constexpr int kPauseSeconds = 1;  // past the chart's second, which the next launch waits for

  platform::win32::Win32FileSystem files;
  platform::win32::Win32Profile profile;
  platform::win32::Win32Folders folders;
  platform::win32::Win32Screen screen;
  platform::win32::Win32ChartFolder charts;
  platform::win32::Win32AppendingFile journal_file;
  platform::win32::Win32Clock clock;
  platform::win32::Win32Machine machine;
  const run::JournalServices journal{journal_file, clock, "0", &machine};
  const test_support::FileKept journal_kept{run::StatsDir(folders) + "Vantrel runs.csv"};
  const std::string config = run::ConfigFile(folders);
  const std::string chart_file = run::StatsDir(folders) + "CTF-Coret-FPS-PC.log";
  const test_support::FileKept charts_kept{chart_file};
  for (const std::string& dir : {run::ConfigDir(folders), run::StatsDir(folders)}) {
    for (std::size_t i = 3; i < dir.size(); ++i)
      if (dir[i] == '\\') CreateDirectoryA(dir.substr(0, i).c_str(), nullptr);
  }

  // The game's folder, with the stand-in as UT3.exe; it logs where the test bed says.
  const std::string game_dir = test_support::TempPath() + "vantrel-series-bench";
  CreateDirectoryA(game_dir.c_str(), nullptr);
  const std::string game = game_dir + "\\UT3.exe";
  if (!CopyFileA(argv[2], game.c_str(), FALSE)) {
    std::fprintf(stderr, "cannot copy the stand-in %s\n", argv[2]);
    return 1;
  }
  SetEnvironmentVariableA("VANTREL_STAND_IN_LOG", (game_dir + "\\stand_in.log").c_str());
  SetEnvironmentVariableA("VANTREL_STAND_IN_DUMP_NOW", "1");
  SetCurrentDirectoryA(game_dir.c_str());

  run::BenchmarkSelections selections;
  selections.seconds = 1;
  const auto fresh = [&] {
    DeleteFileA(run::BackupFile(folders).c_str());
    CopyFileA(fixture.c_str(), config.c_str(), FALSE);
    Sleep(20);  // as run_bench: the Run press comes after the program has been idle
  };

  // The Run press, as run_bench times it.
  NoLaunch shell;
  NoDialog dialog;
  AlwaysYes question;
  CloseHandle(CreateFileA("UT3.exe", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
  const auto time_run = [&] {
    fresh();
    run::BackupRecord record;
    const run::RunEnvironment env{files, profile, folders, dialog, question, screen, shell, record, &journal};
    const double t0 = NowMs();
    run::RunCommand(selections, env);
    const double ms = NowMs() - t0;
    run::Restore(files, folders, record);
    return ms;
  };

  // A plan of as many launches: one run each of three resolutions.
  repeat::Plan three;
  three.warm_up = false;
  three.pause_seconds = kPauseSeconds;
  for (const char* resolution : {"1280x720", "1920x1080", "2560x1440"}) {
    run::BenchmarkSelections of = selections;
    of.resolution = resolution;
    three.configurations.push_back(repeat::ConfigurationFor(of, kRunsPerSeries / 3));
  }

  // A series (or the plan) of a few runs, ticked as the window ticks it; what it adds to each run
  // after the first. As the window does: a tick when the session asks for one, or at once when a
  // game has ended.
  HANDLE game_ended = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  const auto time_series = [&] {
    fresh();
    TimedGames games;
    run::BackupRecord record;
    const repeat::SessionServices services{
        files, profile, folders, games, charts, clock, record, &journal, [game_ended] { SetEvent(game_ended); }};
    std::unique_ptr<repeat::LaunchSession> launches;
    if (plan) {
      launches = std::make_unique<repeat::PlanSession>(services, repeat::PlanStart{three, game, "bench"});
    } else {
      launches = std::make_unique<repeat::SeriesSession>(
          services, repeat::SessionStart{selections, game, {kRunsPerSeries, false, kPauseSeconds}, {}, "bench"});
    }
    repeat::LaunchSession& session = *launches;
    for (std::int64_t now = static_cast<std::int64_t>(GetTickCount64()); !session.Ended();
         now = static_cast<std::int64_t>(GetTickCount64())) {
      session.Tick(now);
      if (!session.Ended()) WaitForSingleObject(game_ended, static_cast<DWORD>(session.WakeAfterMs(now)));
    }
    std::vector<double> added;
    for (std::size_t i = 1; i < games.starts.size() && i - 1 < games.exits.size(); ++i)
      added.push_back(games.starts[i] - games.exits[i - 1] - kPauseSeconds * 1000.0);
    return added;
  };

  time_run();
  std::vector<double> run_ms, series_ms;
  for (int round = 0; round < rounds; ++round) {
    run_ms.push_back(time_run());
    for (double ms : time_series()) series_ms.push_back(ms);
  }
  DeleteFileA(config.c_str());
  DeleteFileA((game_dir + "\\UT3.exe").c_str());

  if (series_ms.empty()) {
    std::printf("series: no run followed another\n");
    return 1;
  }
  const double a = Median(series_ms), b = Median(run_ms);
  const char* what = plan ? "plan" : "series";
  std::printf("%s: %d rounds of %d runs, %zu gaps, pause %d s\n", what, rounds, kRunsPerSeries, series_ms.size(),
              kPauseSeconds);
  std::printf("%s_added_ms_median=%.2f spread=%.2f\n", what, a, Spread(series_ms));
  std::printf("run_press_ms_median=%.2f spread=%.2f\n", b, Spread(run_ms));
  std::printf("ratio=%.3f (goal <= 1.5)\n", a / b);
  return 0;
}
