#include "ui/progress_bar_look.h"

#include <vssym32.h>

#include <algorithm>
#include <cmath>

#include "ui/theme.h"

namespace vantrel::ui {
namespace {

// The colours the classic bar is drawn in, and the theme's corners stand on.
std::array<COLORREF, 4> SystemColors() {
  return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_BTNSHADOW),
          GetSysColor(COLOR_BTNHIGHLIGHT)};
}

int FilledWidth(int width, double share) {
  return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * std::max(width, 0)));
}

}  // namespace

void DrawProgressBarNow(HDC dc, const RECT& box, double share, HTHEME theme) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));  // under the theme's rounded corners
  RECT inside = box;
  if (theme != nullptr) {
    DrawThemePart(theme, dc, PP_BAR, 0, box);
    InflateRect(&inside, -1, -1);
  } else {
    DrawEdge(dc, &inside, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  }
  RECT filled = inside;
  filled.right = inside.left + FilledWidth(inside.right - inside.left, share);
  if (filled.right <= filled.left) return;
  if (theme != nullptr) {
    DrawThemePart(theme, dc, PP_FILL, PBFS_NORMAL, filled);
  } else {
    FillRect(dc, &filled, GetSysColorBrush(COLOR_HIGHLIGHT));
  }
}

void ProgressBarLook::Forget() {
  for (Picture* picture : {&empty_, &full_}) {
    picture->selected.reset();
    picture->dc.reset();
    picture->bitmap.reset();
  }
  made_ = false;
}

void ProgressBarLook::MakePicture(Picture& picture, HDC dc, SIZE size) {
  picture.bitmap.reset(CreateCompatibleBitmap(dc, size.cx, size.cy));
  picture.dc.reset(CreateCompatibleDC(dc));
  if (picture.bitmap && picture.dc) picture.selected.emplace(picture.dc.get(), picture.bitmap.get());
}

void ProgressBarLook::Make(HDC dc, SIZE size, HTHEME theme) {
  Forget();
  MakePicture(empty_, dc, size);
  MakePicture(full_, dc, size);
  if (!empty_.selected || !full_.selected) return Forget();
  const RECT whole{0, 0, size.cx, size.cy};
  DrawProgressBarNow(empty_.dc.get(), whole, 0, theme);
  DrawProgressBarNow(full_.dc.get(), whole, 1, theme);
  size_ = size;
  theme_ = theme;
  colors_ = SystemColors();
  made_ = true;
}

void ProgressBarLook::Draw(HDC dc, const RECT& box, double share, HTHEME theme) {
  const SIZE size{box.right - box.left, box.bottom - box.top};
  if (size.cx <= 0 || size.cy <= 0) return;
  if (!made_ || size.cx != size_.cx || size.cy != size_.cy || theme != theme_ || SystemColors() != colors_)
    Make(dc, size, theme);
  if (!made_) return DrawProgressBarNow(dc, box, share, theme);  // no memory for the pictures
  // The fill starts inside the frame, one pixel in, as the pictures drew it.
  const int filled = 1 + FilledWidth(size.cx - 2, share);
  const int cut = share <= 0 ? 0 : std::min<int>(filled, size.cx);
  if (cut > 0) BitBlt(dc, box.left, box.top, cut, size.cy, full_.dc.get(), 0, 0, SRCCOPY);
  if (cut < size.cx) BitBlt(dc, box.left + cut, box.top, size.cx - cut, size.cy, empty_.dc.get(), cut, 0, SRCCOPY);
}

}  // namespace vantrel::ui
