#pragma once
#include <string>

#include "platform/game_processes.h"

namespace vantrel::platform::win32 {

class Win32GameProcesses : public GameProcesses {
 public:
  bool Start(const std::string& executable, const std::string& parameters, const std::function<void()>& ended) override;
  bool AnyRunning(const std::string& executable) override;
  void EndAll(const std::string& executable) override;
};

}  // namespace vantrel::platform::win32
