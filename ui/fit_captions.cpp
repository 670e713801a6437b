// The caption rule (caption_room.h) applied to a whole window: its controls grouped by the window
// they lie on, each group fitted in the room its parent has.
#include <algorithm>
#include <map>
#include <vector>

#include "ui/form.h"

namespace vantrel::ui {
namespace {

// The room a caption growing left keeps from its parent's left edge, in 96-DPI units.
constexpr int kEdgeMargin = 4;

// The controls on one window, with their pieces.
struct Group {
  std::vector<Control*> controls;
  std::vector<caption_room::Piece> pieces;
};

caption_room::Fitted FitGroup(const Group& group, HWND parent, int margin) {
  RECT client;
  GetClientRect(parent, &client);
  return caption_room::Fit(group.pieces, client.right, margin);
}

}  // namespace

void Form::FitCaptions() {
  std::map<HWND, Group> by_parent;
  for (Control* control : controls_) by_parent[GetParent(control->hwnd())].controls.push_back(control);
  const int margin = metrics_.Scale(kEdgeMargin);
  // How much wider than designed the window must be, then the places in the room it has. Each
  // caption is measured once: the window's growth moves boxes, not what a caption needs.
  GrowBy(0);
  int extra = 0;
  for (auto& [parent, group] : by_parent) {
    for (const Control* control : group.controls) group.pieces.push_back(control->CaptionRoomPiece());
    extra = std::max(extra, FitGroup(group, parent, margin).extra_width);
  }
  GrowBy(extra);
  for (auto& [parent, group] : by_parent) {
    for (std::size_t i = 0; i < group.controls.size(); ++i) group.pieces[i].box = group.controls[i]->RoomBox();
    const caption_room::Fitted fitted = FitGroup(group, parent, margin);
    for (std::size_t i = 0; i < group.controls.size(); ++i) {
      if (group.pieces[i].fixed) continue;
      const caption_room::Box& b = fitted.boxes[i];
      group.controls[i]->MoveTo(RECT{b.left, b.top, b.right, b.bottom});
    }
  }
}

void Form::GrowBy(int extra) {
  if (extra == grown_by_) return;
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT outer{0, 0, client.right + extra - grown_by_, client.bottom};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_EXSTYLE)));
  grown_by_ = extra;
  SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (Control* control : controls_) {
    if (GetParent(control->hwnd()) != hwnd() || control->DesignedBounds().right != designed_client_width_) continue;
    control->SetGrownBy(extra);
    const caption_room::Box b = control->RoomBox();
    control->MoveTo(RECT{b.left, b.top, b.right, b.bottom});
  }
}

}  // namespace vantrel::ui
