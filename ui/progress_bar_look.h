#pragma once
// A progress bar drawn where a control of our own wants one, as the system's bar looks: the
// theme's bar and fill with visual styles, a sunken frame filled with the selection's colour
// without them. It costs no window of its own.
//
// The theme draws its parts by stretching its images, which under Wine takes milliseconds a bar:
// too much for a bar drawn every second beside a game. So the bar is drawn twice, empty and full,
// once for its size and theme, and each drawing after that copies the full one's filled share and
// the empty one's rest.
#include <windows.h>

#include <uxtheme.h>

#include <array>
#include <optional>

#include "platform/win32/handles.h"

namespace vantrel::ui {

class ProgressBarLook {
 public:
  // `share` of `box` filled, from 0 to 1; `theme` is the "Progress" class's, or null.
  void Draw(HDC dc, const RECT& box, double share, HTHEME theme);
  // The pictures made so far are dropped: the theme changed.
  void Forget();

 private:
  struct Picture {
    platform::win32::BitmapHandle bitmap;
    platform::win32::MemoryDc dc;
    std::optional<platform::win32::SelectedObject> selected;
  };
  void Make(HDC dc, SIZE size, HTHEME theme);
  static void MakePicture(Picture& picture, HDC dc, SIZE size);

  Picture empty_;
  Picture full_;
  SIZE size_{};
  HTHEME theme_ = nullptr;
  // The system's colours the pictures were drawn in: a change (high contrast turned on) makes them
  // again, since only top-level windows hear of it.
  std::array<COLORREF, 4> colors_{};
  bool made_ = false;
};

// The bar as the theme (or the classic look) draws it, with nothing kept: what the pictures hold.
void DrawProgressBarNow(HDC dc, const RECT& box, double share, HTHEME theme);

}  // namespace vantrel::ui
