#pragma once
// The window font the forms created meanwhile use, for as long as the object lives.
#include "ui/form.h"

namespace vantrel::test_support {

// A stand-in for the font the layouts were drawn with: the system's Tahoma at three quarters of
// its width and its own height, so the layouts scale as with Tahoma while every caption fits.
// Tests that check controls at their exact designed places use it; under this system's wider
// Tahoma some captions do not fit, and the caption rule moves them (caption_room.h).
inline ui::WindowFont NarrowStandIn() { return {.face = "Tahoma", .points = 8, .width_percent = 75}; }

class ScopedWindowFont {
 public:
  explicit ScopedWindowFont(const ui::WindowFont& font) { ui::UseWindowFont(font); }
  ~ScopedWindowFont() { ui::UseWindowFont({}); }
  ScopedWindowFont(const ScopedWindowFont&) = delete;
  ScopedWindowFont& operator=(const ScopedWindowFont&) = delete;
};

}  // namespace vantrel::test_support
