#include "app/banner.h"

#include <cstring>
#include <utility>

#include "platform/error.h"
#include "resources/banner_resource.h"
#include "ui/startup_trace.h"

namespace vantrel::app {
namespace {

platform::win32::BitmapHandle NewBitmap(int width, int height, void** pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows top to bottom, as decoded
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  platform::win32::BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0));
  if (!bitmap) throw platform::Error("The picture cannot be shown.");
  return bitmap;
}

// The picture at the size it is drawn, made once with the same halftone stretch a paint would do:
// every paint is then a plain copy, and the full-size picture is not kept.
platform::win32::BitmapHandle Scaled(const platform::win32::BitmapHandle& full, SIZE full_size, SIZE drawn) {
  void* pixels = nullptr;
  platform::win32::BitmapHandle scaled = NewBitmap(drawn.cx, drawn.cy, &pixels);
  const platform::win32::MemoryDc source(CreateCompatibleDC(nullptr));
  const platform::win32::MemoryDc target(CreateCompatibleDC(nullptr));
  {
    const platform::win32::SelectedObject from(source.get(), full.get());
    const platform::win32::SelectedObject into(target.get(), scaled.get());
    SetStretchBltMode(target.get(), HALFTONE);
    SetBrushOrgEx(target.get(), 0, 0, nullptr);
    StretchBlt(target.get(), 0, 0, drawn.cx, drawn.cy, source.get(), 0, 0, full_size.cx, full_size.cy, SRCCOPY);
  }
  return scaled;
}

}  // namespace

void ShowBanner(ui::Picture& picture, const ui::Metrics& metrics) {
  VANTREL_TRACE_SPAN("banner decode");  // all but the inner part below
  const resources::Bitmap banner = resources::LoadBannerResource();
  VANTREL_TRACE_SPAN("banner bitmap and scaling");
  void* pixels = nullptr;
  platform::win32::BitmapHandle bitmap = NewBitmap(banner.width, banner.height, &pixels);
  std::memcpy(pixels, banner.bgrx.data(), banner.bgrx.size());
  RECT client;
  GetClientRect(picture.hwnd(), &client);
  // The picture's own size at this setting is its size times text_height / 13 pixels: both sizes go
  // to the rule in thirteenths of a pixel, so nothing is rounded before its proportions are kept.
  const int grown = metrics.text_height;
  const int design = ui::kDesignTextHeight;
  const resources::Size fine = resources::ScaledSize({banner.width * grown, banner.height * grown},
                                                     {client.right * design, client.bottom * design});
  const SIZE drawn{fine.width / design, fine.height / design};
  if (drawn.cx != banner.width || drawn.cy != banner.height) {
    bitmap = Scaled(bitmap, SIZE{banner.width, banner.height}, drawn);
  }
  picture.SetBitmap(std::move(bitmap), drawn);
}

}  // namespace vantrel::app
