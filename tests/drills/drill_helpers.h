#pragma once
// What the drills need around the main window: the stand-in game, which may hold a file open
// without sharing, the test's file helpers, and a Documents folder elsewhere.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/error_boxes.h"
#include "tests/support/files.h"
#include "tests/support/registry_value.h"
#include "tests/support/stand_in_watch.h"

namespace vantrel::drills {

using test_support::CopyFixture;
using test_support::Documents;
using test_support::ErrorBoxes;
using test_support::Exists;
using test_support::IsReadOnly;
using test_support::MakeConfigDir;
using test_support::OpensUnshared;
using test_support::ReadBytes;
using test_support::StandInGame;
using test_support::TempPath;
using test_support::WritesReadOnlyFiles;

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

}  // namespace vantrel::drills
