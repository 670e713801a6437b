#pragma once
// What a window draws, read back pixel by pixel: its client area printed into a bitmap of our own
// (WM_PRINTCLIENT), whether or not it shows on the screen and however transparent its window is.
#include <windows.h>

#include <vector>

namespace vantrel::test_support {

class Rendering {
 public:
  // The client area of `hwnd` as the window draws it now.
  static Rendering Of(HWND hwnd);

  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // The outermost ring of pixels, clockwise from the top left corner.
  std::vector<COLORREF> Edge() const;
  // Whether a pixel at least `margin` pixels from every edge has `colour`.
  bool Contains(COLORREF colour, int margin = 0) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

}  // namespace vantrel::test_support
