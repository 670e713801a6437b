#include "tests/support/rendering.h"

namespace vantrel::test_support {

Rendering Rendering::Of(HWND hwnd) {
  return Drawn(hwnd, [hwnd](HDC dc) {
    SendMessageA(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  });
}

Rendering Rendering::OnScreen(HWND hwnd) {
  return Drawn(hwnd, [hwnd](HDC dc) {
    HDC screen = GetDC(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    BitBlt(dc, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, screen);
  });
}

Rendering Rendering::Drawn(HWND hwnd, const std::function<void(HDC)>& draw) {
  RECT client;
  GetClientRect(hwnd, &client);
  Rendering rendering;
  rendering.width_ = client.right;
  rendering.height_ = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = rendering.width_;
  info.bmiHeader.biHeight = -rendering.height_;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  draw(dc);
  GdiFlush();
  const auto* bgrx = static_cast<const BYTE*>(bits);
  const std::size_t count = static_cast<std::size_t>(rendering.width_) * rendering.height_;
  rendering.pixels_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    rendering.pixels_.push_back(RGB(bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]));
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return rendering;
}

// Each side leaves out corners already taken: 3 by 3 gives 3 + 2 + 2 + 1 = 8. The extra conditions
// keep a single row or column from being counted twice.
std::vector<COLORREF> Rendering::Edge() const {
  std::vector<COLORREF> ring;
  if (width_ == 0 || height_ == 0) return ring;
  for (int x = 0; x < width_; ++x) ring.push_back(At(x, 0));
  for (int y = 1; y < height_; ++y) ring.push_back(At(width_ - 1, y));
  for (int x = width_ - 2; x >= 0 && height_ > 1; --x) ring.push_back(At(x, height_ - 1));
  for (int y = height_ - 2; y > 0 && width_ > 1; --y) ring.push_back(At(0, y));
  return ring;
}

// At width 10, a margin of 2 scans columns 2 to 7; a margin of 5 leaves nothing and gives false.
bool Rendering::Contains(COLORREF colour, int margin) const {
  for (int y = margin; y < height_ - margin; ++y) {
    for (int x = margin; x < width_ - margin; ++x) {
      if (At(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace vantrel::test_support
