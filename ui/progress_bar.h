#pragma once
// The system's progress bar, filled to a share from 0 to 1: drawn by Windows (and its theme), so it
// looks as every other program's long task does.
#include "ui/control.h"

namespace vantrel::ui {

class ProgressBar : public Control {
 public:
  void Create(Container& parent, const CreateArgs& args);
  // Set only when it moves the bar by a step of its range: a bar set every second to the same
  // place repaints nothing.
  void SetDone(double share);
  double Done() const;

 private:
  static constexpr int kRange = 1000;
  int position_ = -1;
};

}  // namespace vantrel::ui
