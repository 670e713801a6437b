// The game's tree on the real system: a launcher that hands the game over to a child of another
// name, and that child to a grandchild, is followed until the last of them ends and ended whole;
// a game of the same name that another program started is seen, waited for and never ended.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/win32/win32_game_processes.h"
#include "tests/support/files.h"

namespace vantrel::platform {
namespace {

using win32::Win32GameProcesses;

std::string StandInExe() {
  std::string path = VANTREL_STAND_IN_EXE;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A bound for what must happen: a failure, never a pace.
constexpr DWORD kBoundMs = 60'000;

bool WaitForFile(const std::string& path) {
  for (DWORD waited = 0; waited < kBoundMs; waited += 20) {
    if (Exists(path)) return true;
    Sleep(20);
  }
  return false;
}

void Touch(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  CloseHandle(file);
}

class Event {
 public:
  Event() : handle_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Event() { CloseHandle(handle_); }
  void Set() { SetEvent(handle_); }
  bool IsSet(DWORD wait_ms = 0) const { return WaitForSingleObject(handle_, wait_ms) == WAIT_OBJECT_0; }

 private:
  HANDLE handle_;
};

class GameTree : public ::testing::Test {
 protected:
  GameTree() {
    CreateDirectoryA(temp_.File("game").c_str(), nullptr);
    CreateDirectoryA(temp_.File("elsewhere").c_str(), nullptr);
    for (const std::string& copy : {game_, launched_, deeper_, other_}) {
      EXPECT_TRUE(CopyFileA(StandInExe().c_str(), copy.c_str(), TRUE)) << copy;
    }
    SetEnvironmentVariableA("VANTREL_STAND_IN_LOG", temp_.File("log.txt").c_str());
  }
  ~GameTree() override {
    for (const char* name : {"VANTREL_STAND_IN_LOG", "VANTREL_STAND_IN_HAND_OVER", "VANTREL_STAND_IN_PLAY_UNTIL"}) {
      SetEnvironmentVariableA(name, nullptr);
    }
    if (other_process_) {
      TerminateProcess(other_process_, 1);
      WaitForSingleObject(other_process_, kBoundMs);
      CloseHandle(other_process_);
    }
  }

  // Starts the game through the tree, handing over twice; it plays until `release` exists.
  bool StartHandingOver(Win32GameProcesses& games, const std::string& release, Event& ended) {
    SetEnvironmentVariableA("VANTREL_STAND_IN_HAND_OVER", (launched_ + "|" + deeper_).c_str());
    SetEnvironmentVariableA("VANTREL_STAND_IN_PLAY_UNTIL", release.c_str());
    const bool started = games.Start(game_, "", [&ended] { ended.Set(); });
    SetEnvironmentVariableA("VANTREL_STAND_IN_HAND_OVER", nullptr);
    return started && WaitForFile(release + ".playing");
  }

  // Another program's game of the same name, from another folder, playing until `release` exists.
  void StartOthersGame(const std::string& release) {
    SetEnvironmentVariableA("VANTREL_STAND_IN_PLAY_UNTIL", release.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::string command_line = "\"" + other_ + "\"";
    ASSERT_TRUE(CreateProcessA(other_.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &started));
    CloseHandle(started.hThread);
    other_process_ = started.hProcess;
    ASSERT_TRUE(WaitForFile(release + ".playing"));
  }

  test_support::TempFolder temp_;
  const std::string game_ = temp_.File("game\\UT3.exe");
  const std::string launched_ = temp_.File("game\\Launched.exe");
  const std::string deeper_ = temp_.File("game\\Deeper.exe");
  const std::string other_ = temp_.File("elsewhere\\UT3.exe");
  HANDLE other_process_ = nullptr;
};

TEST_F(GameTree, AHandedOverGameIsFollowedUntilItsLastProcessEnds) {
  Win32GameProcesses games;
  Event ended;
  ASSERT_TRUE(StartHandingOver(games, temp_.File("release"), ended));
  // The launcher and its child have gone; the grandchild plays.
  EXPECT_TRUE(games.OwnRunning());
  EXPECT_FALSE(ended.IsSet());
  EXPECT_FALSE(games.OthersRunning(game_, {}));
  Touch(temp_.File("release"));
  ASSERT_TRUE(ended.IsSet(kBoundMs)) << "not told that the tree ended";
  EXPECT_FALSE(games.OwnRunning());
  EXPECT_TRUE(Exists(temp_.File("log.txt"))) << "the grandchild did not play to its end";
}

TEST_F(GameTree, AnotherProgramsGameIsSeenAndWaitedForButNeverEnded) {
  Win32GameProcesses games;
  Event ended, others_gone;
  StartOthersGame(temp_.File("release other"));
  EXPECT_FALSE(games.OwnRunning());
  EXPECT_TRUE(games.OthersRunning(game_, {}));
  ASSERT_TRUE(StartHandingOver(games, temp_.File("release"), ended));
  EXPECT_TRUE(games.OthersRunning(game_, [&others_gone] { others_gone.Set(); }));

  games.EndOwn();
  EXPECT_FALSE(games.OwnRunning());
  EXPECT_TRUE(ended.IsSet(kBoundMs));
  EXPECT_EQ(WaitForSingleObject(other_process_, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "another's game was ended";
  EXPECT_FALSE(others_gone.IsSet());
  EXPECT_TRUE(games.OthersRunning(game_, {}));

  Touch(temp_.File("release other"));
  ASSERT_TRUE(others_gone.IsSet(kBoundMs)) << "not told that the other game ended";
  EXPECT_FALSE(games.OthersRunning(game_, {}));
}

}  // namespace
}  // namespace vantrel::platform
