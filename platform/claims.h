#pragma once
#include <string>

namespace vantrel::platform {

// A mark a program sets on a file while it holds it, seen by the other programs of the user's
// session and gone when the program lets go or ends, however it ends. Two copies of the program
// tell by it whether a backup left beside the configuration file belongs to one of them, still
// running, or to a run that ended without putting it back.
class Claims {
 public:
  virtual ~Claims() = default;
  // Marks the file as held by this program; once is enough.
  virtual void Take(const std::string& path) = 0;
  // Lets go of it; nothing when this program does not hold it.
  virtual void Release(const std::string& path) = 0;
  // Whether another program, still running, holds it.
  virtual bool HeldElsewhere(const std::string& path) = 0;
};

}  // namespace vantrel::platform
