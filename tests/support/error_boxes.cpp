#include "tests/support/error_boxes.h"

namespace vantrel::test_support {

// The box is looked for again and again: it appears on the window thread, which cannot tell.
ErrorBoxes::ErrorBoxes()
    : thread_([this] {
        HWND answered = nullptr;  // until its modal loop ends, an answered box is still found
        while (!stop_) {
          HWND box = FindWindowA("#32770", "Vantrel");
          if (box != nullptr && box != answered) {
            answered = box;
            const MessageBoxLook look = LookAt(box);
            {
              std::lock_guard<std::mutex> lock(mutex_);
              boxes_.push_back(look);
            }
            SendMessageA(box, WM_COMMAND, IDOK, 0);
          }
          Sleep(50);
        }
      }) {}

ErrorBoxes::~ErrorBoxes() {
  stop_ = true;
  thread_.join();
}

std::vector<ErrorBoxes::Box> ErrorBoxes::Boxes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

std::vector<std::string> ErrorBoxes::Texts() {
  std::vector<std::string> texts;
  for (const Box& box : Boxes()) texts.push_back(box.text);
  return texts;
}

}  // namespace vantrel::test_support
