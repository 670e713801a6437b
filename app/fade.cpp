#include "app/fade.h"

namespace vantrel::app {

Fade::Step Fade::Tick() {
  Step step;
  if (!closing_) {
    if (main_alpha_ < 250) {
      main_alpha_ += 2;
    } else {
      main_alpha_ = 255;
      step.stop_timer = true;
      step.fill_customize_list = true;
    }
    return step;
  }
  step.blend_both = true;
  if (main_alpha_ <= 4) {
    step.stop_timer = true;
    step.close_windows = true;
  } else {
    // The customize window starts at 255 and never below the main window, so it cannot wrap.
    main_alpha_ -= 3;
    customize_alpha_ -= 3;
  }
  return step;
}

}  // namespace vantrel::app
