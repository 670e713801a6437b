#include "app/banner.h"

#include <cstring>

#include "platform/error.h"
#include "resources/banner_resource.h"

namespace vantrel::app {

void ShowBanner(ui::Picture& picture) {
  const resources::Bitmap banner = resources::LoadBannerResource();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = banner.width;
  info.bmiHeader.biHeight = -banner.height;  // rows top to bottom, as decoded
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (bitmap == nullptr) throw Error("The picture cannot be shown.");
  std::memcpy(pixels, banner.bgrx.data(), banner.bgrx.size());
  RECT client;
  GetClientRect(picture.hwnd(), &client);
  const resources::Size drawn =
      resources::ScaledSize({banner.width, banner.height}, {client.right, client.bottom});
  picture.SetBitmap(bitmap, SIZE{drawn.width, drawn.height});
}

}  // namespace vantrel::app
