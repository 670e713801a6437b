#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/folders.h"

namespace vantrel::run {

// The folders as the system told them the first time they were asked, for as long as this object
// lives: one Run asks once, and its configuration file, backup and journal all lie under the same
// Documents folder even if that folder moves while the Run is under way.
class RememberedFolders : public platform::Folders {
 public:
  explicit RememberedFolders(platform::Folders& system) : system_(system) {}

  std::optional<std::string> SpecialFolder(int csidl) override {
    const auto known = special_.find(csidl);
    if (known != special_.end()) return known->second;
    return special_.emplace(csidl, system_.SpecialFolder(csidl)).first->second;
  }
  std::string CurrentDirectory() override {
    if (!current_directory_) current_directory_ = system_.CurrentDirectory();
    return *current_directory_;
  }

 private:
  platform::Folders& system_;
  std::map<int, std::optional<std::string>> special_;
  std::optional<std::string> current_directory_;
};

}  // namespace vantrel::run
