#pragma once
// What a window draws, read back pixel by pixel: its client area printed into a bitmap of our own
// (WM_PRINTCLIENT), whether or not it shows on the screen and however transparent its window is;
// or what the screen holds of it now, to compare with a fresh paint.
#include <windows.h>

#include <functional>
#include <vector>

namespace vantrel::test_support {

class Rendering {
 public:
  // The client area of `hwnd` as the window draws it now.
  static Rendering Of(HWND hwnd);
  // Its client area as the window's surface holds it now: what the last paints left there.
  static Rendering OnScreen(HWND hwnd);

  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // Row by row from the top left corner.
  const std::vector<COLORREF>& Pixels() const { return pixels_; }
  // The outermost ring of pixels, clockwise from the top left corner.
  std::vector<COLORREF> Edge() const;
  // Whether a pixel at least `margin` pixels from every edge has `colour`.
  bool Contains(COLORREF colour, int margin = 0) const;

 private:
  static Rendering Drawn(HWND hwnd, const std::function<void(HDC)>& draw);

  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

}  // namespace vantrel::test_support
