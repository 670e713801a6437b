#pragma once
// The stand-in game (tests/stand_in) as the tests start it and wait for it. Paths are UTF-8.
#include <windows.h>

#include <string>

namespace vantrel::test_support {

// The environment of the stand-in game, for the time this object lives: its log, in the temporary
// folder, and, when `hold` is given, the file it holds open until Release(). A stand-in started by
// anyone meanwhile, the program under test included, logs there.
class StandInGame {
 public:
  explicit StandInGame(const std::string& hold = "");
  ~StandInGame();
  StandInGame(const StandInGame&) = delete;
  StandInGame& operator=(const StandInGame&) = delete;

  // Starts the stand-in from here, as another program would be (the main window starts it too).
  bool Start(const std::string& exe);
  // The log, once the stand-in has written it whole and it reads (see the stand-in); empty before.
  std::string Log() const;
  // The log once it reads (two minutes at most, empty after that); this thread's messages are
  // handled while it waits, since a window under test may be the one that starts the game.
  std::string WaitForLog();
  // True once the stand-in has logged its start (and holds its file).
  bool WaitStarted() { return !WaitForLog().empty(); }
  bool Started() const { return !Log().empty(); }
  // Tells the stand-in to let go of the held file; true once it has (the stand-in this object
  // started has ended), false when that did not happen within two minutes.
  bool Release();

 private:
  std::string hold_, log_, release_;
  HANDLE process_ = nullptr;
  bool released_ = false;
};

}  // namespace vantrel::test_support
