#include "ui/picture.h"

#include <utility>

#include "ui/startup_trace.h"

namespace vantrel::ui {

void Picture::Create(Container& parent, const CreateArgs& args) {
  // WS_CLIPSIBLINGS: labels placed over the picture stay visible.
  CreateWindowOf(parent, args, {.own_class = L"VantrelPicture", .style = WS_CLIPSIBLINGS});
}

void Picture::SetBitmap(platform::win32::BitmapHandle bitmap, SIZE drawn) {
  bitmap_ = std::move(bitmap);
  drawn_ = drawn;
  InvalidateRect(hwnd(), nullptr, TRUE);
}

std::optional<LRESULT> Picture::HandleMessage(UINT message, WPARAM, LPARAM) {
  if (message != WM_PAINT) return std::nullopt;
  VANTREL_TRACE_SPAN("banner drawing");
  const platform::win32::PaintDc paint(hwnd());
  const HDC dc = paint.get();
  BITMAP info{};
  if (bitmap_ && GetObjectW(bitmap_.get(), sizeof info, &info) != 0) {
    const platform::win32::MemoryDc source(CreateCompatibleDC(dc));
    const platform::win32::SelectedObject selected(source.get(), bitmap_.get());
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, drawn_.cx, drawn_.cy, source.get(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  }
  return 0;
}

}  // namespace vantrel::ui
