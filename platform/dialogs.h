#pragma once
#include <string>

namespace vantrel::platform {

// The file-open dialog that looks for the game ("UT3" title, "UT3.exe" filter). It keeps its file
// name (UTF-8) between uses and offers it again.
class GameFileDialog {
 public:
  virtual ~GameFileDialog() = default;
  // Shows the dialog and returns its file name afterwards: the pick, or the previous name when the
  // user cancelled (empty before the first pick).
  virtual std::string Execute() = 0;
};

// Yes/No question with the warning icon and an empty title, owned by the main window, Yes default.
class Question {
 public:
  virtual ~Question() = default;
  virtual bool AskYesNo(const std::string& text) = 0;
};

}  // namespace vantrel::platform
