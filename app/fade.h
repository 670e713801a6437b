#pragma once
#include <cstdint>

namespace vantrel::app {

// The arithmetic of the one timer that fades the main window in at start-up and both windows out
// on Exit. OS-free: the windows apply what each tick returns.
class Fade {
 public:
  struct Step {
    bool stop_timer = false;
    bool fill_customize_list = false;  // the fade-in has just ended
    bool blend_both = false;           // fading out: both windows are layered from now on
    bool close_windows = false;        // close the customize window, then the main window
  };

  static constexpr int kIntervalMs = 15;

  // Exit: the next ticks fade out from wherever the fade stands. Pressing it again changes nothing.
  void Exit() { closing_ = true; }
  Step Tick();

  bool closing() const { return closing_; }
  std::uint8_t main_alpha() const { return main_alpha_; }
  std::uint8_t customize_alpha() const { return customize_alpha_; }

 private:
  bool closing_ = false;
  std::uint8_t main_alpha_ = 0;
  std::uint8_t customize_alpha_ = 255;
};

}  // namespace vantrel::app
