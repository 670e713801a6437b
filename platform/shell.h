#pragma once
#include <string>

namespace vantrel::platform {

inline constexpr int kShowNormal = 1;  // SW_SHOWNORMAL
inline constexpr int kShow = 5;        // SW_SHOW: current size and position

// ShellExecute, with texts in UTF-8. The implementation knows the owner window. Nothing is shown to
// the user when the shell refuses.
class Shell {
 public:
  virtual ~Shell() = default;
  // An empty verb means none (the file's default action). true when the shell accepted it: the
  // program started or the document opened.
  virtual bool Execute(const std::string& verb, const std::string& file, const std::string& parameters, int show) = 0;
};

}  // namespace vantrel::platform
