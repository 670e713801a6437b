#pragma once
// The program's failures: an exception that carries the text the user is shown. It is caught in
// one place, where the window layer dispatches a message, and shown in the application's error box.
#include <stdexcept>
#include <string>

namespace vantrel::platform {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vantrel::platform
