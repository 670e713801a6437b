#pragma once
// What the drills need around the main window: the error boxes it shows, and another program that
// holds a file open without sharing.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::drills {

// Answers every error box the program shows while it lives, and keeps their texts.
class ErrorBoxes {
 public:
  ErrorBoxes();
  ~ErrorBoxes();
  ErrorBoxes(const ErrorBoxes&) = delete;
  ErrorBoxes& operator=(const ErrorBoxes&) = delete;
  // The texts so far, in order.
  std::vector<std::string> Texts();

 private:
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> texts_;
  std::thread thread_;
};

// The environment of the stand-in game, for the time this object lives: its log, and, when `hold`
// is given, the file it holds open until Release().
class StandInGame {
 public:
  explicit StandInGame(const std::string& hold = "");
  ~StandInGame();
  StandInGame(const StandInGame&) = delete;
  StandInGame& operator=(const StandInGame&) = delete;

  // Starts the stand-in from here, as another program would be (the main window starts it too).
  bool Start(const std::string& exe);
  // True once the stand-in has logged its start (and holds its file); handles this thread's
  // messages while it waits, two minutes at most.
  bool WaitStarted();
  bool Started() const;
  // Tells the stand-in to let go of the held file; true once it has (the stand-in this object
  // started has ended), false when that did not happen within two minutes.
  bool Release();

 private:
  std::string hold_, log_, release_;
  HANDLE process_ = nullptr;
  bool released_ = false;
};

// Paths are UTF-8, as in the program.

// The user's Documents folder moved to `folder` for as long as this object lives, as the Personal
// entry of the user's shell folders says. The folder is made, with its parent; at the end the
// game's configuration file and backup in it are deleted, and the folders removed once empty.
class DocumentsMovedTo {
 public:
  explicit DocumentsMovedTo(const std::string& folder);
  ~DocumentsMovedTo();
  DocumentsMovedTo(const DocumentsMovedTo&) = delete;
  DocumentsMovedTo& operator=(const DocumentsMovedTo&) = delete;

 private:
  std::string folder_;
  HKEY key_ = nullptr;
  bool had_value_ = false;
  DWORD old_type_ = 0;
  std::vector<BYTE> old_;
};

// The user's Documents folder, with a trailing backslash.
std::string Documents();
// Makes the game's folders under `root` and returns the Config folder, with a trailing backslash.
std::string MakeConfigDir(const std::string& root);
std::string ReadFile(const std::string& path);
bool CopyFixture(const std::string& fixture, const std::string& to);  // writable copy
bool IsReadOnly(const std::string& path);
bool OpensUnshared(const std::string& path);  // no one else has the file open
bool Exists(const std::string& path);
std::string TempPath();  // with a trailing backslash
// Whether this system lets the running user write into a read-only file (Wine run as root does).
bool WritesReadOnlyFiles();

}  // namespace vantrel::drills
