#include "ui/progress_bar.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

namespace vantrel::ui {

void ProgressBar::Create(Container& parent, const CreateArgs& args) {
  CreateWindowOf(parent, {"", args.bounds}, {.system_class = PROGRESS_CLASSW, .style = PBS_SMOOTH});
  SendMessageW(hwnd(), PBM_SETRANGE32, 0, kRange);
  SetDone(0);
}

void ProgressBar::SetDone(double share) {
  const int position = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kRange));
  if (position == position_) return;
  position_ = position;
  SendMessageW(hwnd(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

double ProgressBar::Done() const { return static_cast<double>(SendMessageW(hwnd(), PBM_GETPOS, 0, 0)) / kRange; }

}  // namespace vantrel::ui
