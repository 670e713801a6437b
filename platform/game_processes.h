#pragma once
#include <functional>
#include <string>

namespace vantrel::platform {

// The game's processes, for a series of runs that waits for each game to end. A game bought from a
// store may hand itself over to the store's launcher and exit at once while the game goes on in
// another process of the same executable name, so the game is followed by that name, not by the
// process that was started.
class GameProcesses {
 public:
  virtual ~GameProcesses() = default;
  // Starts `executable` (a full path) with `parameters` exactly as given, in the executable's own
  // folder; false when it could not be started. `ended`, when given, is called once, on a thread of
  // its own, when the process started here has ended: a wake-up, not the end of the game, which
  // may go on in another process.
  virtual bool Start(const std::string& executable, const std::string& parameters,
                     const std::function<void()>& ended) = 0;
  // Whether a process whose executable has the file name of `executable` runs (letter case aside).
  virtual bool AnyRunning(const std::string& executable) = 0;
  // Ends every such process at once.
  virtual void EndAll(const std::string& executable) = 0;
};

}  // namespace vantrel::platform
