#pragma once
#include <functional>
#include <string>

namespace vantrel::platform {

// The game a program starts, followed as a tree: the process started and every process it starts
// in turn, whatever their file names (a launcher may hand the game over to a child of another
// name), and nothing else. A game the player started, or the main program's, is never part of it:
// it can be waited for, never ended.
class GameProcesses {
 public:
  virtual ~GameProcesses() = default;
  // Starts `executable` (a full path) with `parameters` exactly as given, in the executable's own
  // folder, as the tree followed from now on; false when it could not be started. `ended`, when
  // given, is called once, on a thread of its own, when no process of that tree is left.
  virtual bool Start(const std::string& executable, const std::string& parameters,
                     const std::function<void()>& ended) = 0;
  // Whether a process of the tree started last still runs.
  virtual bool OwnRunning() = 0;
  // Ends every process of that tree, and no other, and returns once they are gone (or, for a
  // process that will not go, after a few seconds).
  virtual void EndOwn() = 0;
  // Whether a process whose executable has the file name of `executable` (letter case aside) runs
  // outside that tree. When one does and `gone` is given, `gone` is called once, on a thread of its
  // own, when every such process running now has ended.
  virtual bool OthersRunning(const std::string& executable, const std::function<void()>& gone) = 0;
};

}  // namespace vantrel::platform
