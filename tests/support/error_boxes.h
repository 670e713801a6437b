#pragma once
// The program's error boxes, answered from a second thread for as long as this object lives, so
// that a test on the window thread goes on; their texts and owners are kept.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/message_box_look.h"

namespace vantrel::test_support {

class ErrorBoxes {
 public:
  using Box = MessageBoxLook;

  ErrorBoxes();
  ~ErrorBoxes();
  ErrorBoxes(const ErrorBoxes&) = delete;
  ErrorBoxes& operator=(const ErrorBoxes&) = delete;

  // The boxes answered so far, in order.
  std::vector<Box> Boxes();
  std::vector<std::string> Texts();

 private:
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Box> boxes_;
  std::thread thread_;
};

}  // namespace vantrel::test_support
