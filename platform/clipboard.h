#pragma once
// The system's clipboard, for text other programs paste.
#include <string>

namespace vantrel::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Puts `text` (UTF-8) on the clipboard as Unicode text in place of what it held. Throws Error
  // with the user's message when the clipboard cannot be had.
  virtual void PutText(const std::string& text) = 0;
};

}  // namespace vantrel::platform
