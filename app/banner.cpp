#include "app/banner.h"

#include <cstring>

#include "app/ui/startup_trace.h"
#include "platform/error.h"
#include "resources/banner_resource.h"

namespace vantrel::app {

void ShowBanner(ui::Picture& picture, const ui::Metrics& metrics) {
  VANTREL_TRACE_SPAN("banner decode");  // all but the inner part below
  const resources::Bitmap banner = resources::LoadBannerResource();
  VANTREL_TRACE_SPAN("banner bitmap and scaling");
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
  // The picture's own size at this setting is its size times text_height / 13 pixels: both sizes go
  // to the rule in thirteenths of a pixel, so nothing is rounded before its proportions are kept.
  const int grown = metrics.text_height;
  const int design = ui::kDesignTextHeight;
  const resources::Size fine = resources::ScaledSize({banner.width * grown, banner.height * grown},
                                                     {client.right * design, client.bottom * design});
  picture.SetBitmap(bitmap, SIZE{fine.width / design, fine.height / design});
}

}  // namespace vantrel::app
