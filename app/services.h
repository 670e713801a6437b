#pragma once
// What the windows reach the system through, handed to them by the composition root (main.cpp,
// or a test with its fakes). Every reference outlives the windows.
#include <string>

#include "platform/transport.h"
#include "run/run_command.h"

namespace vantrel::app {

// The services the Run command uses, then those of the About page.
struct Services : run::RunEnvironment {
  // The update check's connection, and the update service's address, also the update page.
  platform::Transport& transport;
  std::string update_url;
  // The version of the program's own executable, "0" when it has none.
  std::string version;
};

}  // namespace vantrel::app
