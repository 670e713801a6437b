/*
 * Keeps a 32-bit bitmap and stretches it into the control on each WM_PAINT, at the size DrawnSize
 * works out from the current client area.
 */
#include "app/ui/picture.h"

namespace vantrel::app::ui {

void Picture::Create(Container& parent, const Bounds& bounds) {
  Control::CreateArgs create;
  create.own_class = "VantrelPicture";
  create.bounds = bounds;
  create.style = WS_CLIPSIBLINGS;  // labels placed over the picture stay visible
  Control::Create(parent, create);
}

void Picture::SetBitmap(resources::Bitmap bitmap) {
  bitmap_ = std::move(bitmap);
  // Erases the background too, since a smaller picture would leave parts of the previous one
  // showing.
  InvalidateRect(hwnd(), nullptr, TRUE);
}

resources::Size Picture::DrawnSize() const {
  RECT client;
  GetClientRect(hwnd(), &client);
  return resources::ScaledSize({bitmap_.width, bitmap_.height}, {client.right, client.bottom});
}

std::optional<LRESULT> Picture::HandleMessage(UINT message, WPARAM, LPARAM) {
  if (message != WM_PAINT) return std::nullopt;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd(), &paint);
  // Without pixels nothing is drawn, but BeginPaint and EndPaint still run: they validate the
  // window, and WM_PAINT would otherwise keep coming.
  if (!bitmap_.bgrx.empty()) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap_.width;
    info.bmiHeader.biHeight = -bitmap_.height;  // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const resources::Size size = DrawnSize();
    SetStretchBltMode(dc, HALFTONE);
    // GDI asks for the brush origin to be set again after HALFTONE is chosen, or the brush may be
    // misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, 0, 0, size.width, size.height, 0, 0, bitmap_.width, bitmap_.height,
                  bitmap_.bgrx.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  }
  EndPaint(hwnd(), &paint);
  return 0;
}

}  // namespace vantrel::app::ui
