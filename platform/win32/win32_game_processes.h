#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/game_processes.h"

namespace vantrel::platform::win32 {

// The started game's tree is a job object: every process the game starts stays in it, whatever its
// name, and the job's completion port tells when the last of them has ended, with no look at the
// process table while the game plays.
class Win32GameProcesses : public GameProcesses {
 public:
  Win32GameProcesses();
  ~Win32GameProcesses() override;
  Win32GameProcesses(const Win32GameProcesses&) = delete;
  Win32GameProcesses& operator=(const Win32GameProcesses&) = delete;

  bool Start(const std::string& executable, const std::string& parameters, const std::function<void()>& ended) override;
  bool OwnRunning() override;
  void EndOwn() override;
  bool OthersRunning(const std::string& executable, const std::function<void()>& gone) override;

  struct Tree;
  struct Waits;

 private:
  std::shared_ptr<Tree> tree_;  // the last start's
  std::shared_ptr<Waits> waits_;
};

}  // namespace vantrel::platform::win32
