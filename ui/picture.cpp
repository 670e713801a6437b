/*
 * Owns one bitmap and shows it scaled: SetBitmap swaps it and invalidates the control, and the
 * WM_PAINT that follows draws it.
 */
#include "ui/picture.h"

#include "ui/startup_trace.h"

namespace vantrel::ui {

Picture::~Picture() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

void Picture::Create(Container& parent, const CreateArgs& args) {
  // WS_CLIPSIBLINGS: labels placed over the picture stay visible.
  CreateWindowOf(parent, args, {.own_class = L"VantrelPicture", .style = WS_CLIPSIBLINGS});
}

void Picture::SetBitmap(HBITMAP bitmap, SIZE drawn) {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  bitmap_ = bitmap;
  drawn_ = drawn;
  InvalidateRect(hwnd(), nullptr, TRUE);
}

std::optional<LRESULT> Picture::HandleMessage(UINT message, WPARAM, LPARAM) {
  if (message != WM_PAINT) return std::nullopt;
  VANTREL_TRACE_SPAN("banner drawing");
  PAINTSTRUCT paint;
  // Runs even with no bitmap: BeginPaint validates the update region, and without it WM_PAINT
  // would keep coming.
  HDC dc = BeginPaint(hwnd(), &paint);
  BITMAP info{};
  if (bitmap_ != nullptr && GetObjectW(bitmap_, sizeof info, &info) != 0) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap_);
    SetStretchBltMode(dc, HALFTONE);
    // Windows asks for the brush origin to be set after switching to HALFTONE.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, drawn_.cx, drawn_.cy, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    // DeleteObject fails on a bitmap still selected into a device context, so it is taken out
    // here.
    SelectObject(source, old);
    DeleteDC(source);
  }
  EndPaint(hwnd(), &paint);
  return 0;
}

}  // namespace vantrel::ui
