#include "ui/panel.h"

#include "platform/win32/handles.h"

namespace vantrel::ui {

void Panel::Create(Container& parent, const CreateArgs& args, const Options& options) {
  // Metrics and adoption go through this pointer, so it is set before any control is put into the
  // panel.
  parent_ = &parent;
  raised_bevel_ = options.raised_bevel;
  CreateWindowOf(parent, args, {.own_class = L"VantrelPanel", .style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS});
}

void Panel::CreateAt(Container& parent, const RECT& pixels) {
  Create(parent, {}, {});
  MoveTo(pixels);
}

std::optional<LRESULT> Panel::HandleMessage(UINT message, WPARAM, LPARAM) {
  if (message != WM_PAINT || !raised_bevel_) return std::nullopt;
  const platform::win32::PaintDc paint(hwnd());
  RECT client;
  GetClientRect(hwnd(), &client);
  DrawEdge(paint.get(), &client, BDR_RAISEDINNER, BF_RECT);
  return 0;
}

}  // namespace vantrel::ui
