#pragma once
// What the drills need around the main window: another program that holds a file open without
// sharing, and a Documents folder elsewhere.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/error_boxes.h"
#include "tests/support/files.h"
#include "tests/support/registry_value.h"

namespace vantrel::drills {

using test_support::CopyFixture;
using test_support::Documents;
using test_support::ErrorBoxes;
using test_support::MakeConfigDir;
using test_support::ReadBytes;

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
  test_support::UserRegistryValue personal_;
};

bool IsReadOnly(const std::string& path);
bool OpensUnshared(const std::string& path);  // no one else has the file open
bool Exists(const std::string& path);
std::string TempPath();  // with a trailing backslash
// Whether this system lets the running user write into a read-only file (Wine run as root does).
bool WritesReadOnlyFiles();

}  // namespace vantrel::drills
