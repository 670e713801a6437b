#pragma once
#include <windows.h>

namespace vantrel::ui {

// Layouts are written for 96 pixels per inch, where the window font is 13 pixels high; at other
// settings they grow with the font.
inline constexpr int kDesignTextHeight = 13;

struct Metrics {
  HFONT font = nullptr;
  int text_height = kDesignTextHeight;

  int Scale(int value) const { return MulDiv(value, text_height, kDesignTextHeight); }
};

// A place in 96-DPI units, relative to the parent's client area. A zero size means "fit the
// content" where a control can.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline RECT ScaledRect(const Metrics& metrics, const Bounds& bounds) {
  const int left = metrics.Scale(bounds.left);
  const int top = metrics.Scale(bounds.top);
  return RECT{left, top, left + metrics.Scale(bounds.width), top + metrics.Scale(bounds.height)};
}

}  // namespace vantrel::ui
