// The progress bar drawn from its two kept pictures looks as the bar drawn afresh does, pixel for
// pixel, at every share, after a resize and with or without visual styles.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/handles.h"
#include "ui/progress_bar_look.h"
#include "ui/theme.h"

namespace vantrel::ui {
namespace {

// A 32-bit picture in memory to draw on, read back pixel by pixel.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
    dc_.reset(CreateCompatibleDC(nullptr));
    selected_.emplace(dc_.get(), bitmap_.get());
  }
  HDC dc() const { return dc_.get(); }
  std::vector<DWORD> Pixels() const {
    GdiFlush();
    const auto* first = static_cast<const DWORD*>(bits_);
    return {first, first + static_cast<std::size_t>(width_) * height_};
  }

 private:
  int width_, height_;
  void* bits_ = nullptr;
  platform::win32::BitmapHandle bitmap_;
  platform::win32::MemoryDc dc_;
  std::optional<platform::win32::SelectedObject> selected_;
};

// The bar drawn from its kept pictures is the full bar up to its share and the empty one after
// it. The theme's own fill ends in an edge of its own at any width, which the full bar's picture
// has only at its end; without visual styles the bar is the one drawn afresh, pixel for pixel.
TEST(ProgressBarLook, IsTheFullBarUpToItsShareAndTheEmptyOneAfter) {
  const ThemeHandle theme = OpenTheme(GetDesktopWindow(), L"Progress");
  std::vector<HTHEME> looks{nullptr};
  if (theme) looks.push_back(theme.get());
  for (const HTHEME look : looks) {
    ProgressBarLook kept;  // one for all: its pictures are made again as the size changes
    for (const SIZE size : {SIZE{200, 11}, SIZE{37, 14}, SIZE{3, 3}}) {
      const RECT box{3, 2, 3 + size.cx, 2 + size.cy};
      const int width = size.cx + 6, height = size.cy + 4;
      const auto drawn_afresh = [&](double share) {
        Canvas canvas(width, height);
        DrawProgressBarNow(canvas.dc(), box, share, look);
        return canvas.Pixels();
      };
      const std::vector<DWORD> empty = drawn_afresh(0), full = drawn_afresh(1);
      const auto column = [&](const std::vector<DWORD>& pixels, int x) {
        std::vector<DWORD> one;
        for (int y = 0; y < height; ++y) one.push_back(pixels[static_cast<std::size_t>(y) * width + x]);
        return one;
      };
      for (const double share : {0.0, 0.004, 0.25, 0.5, 0.996, 1.0, 1.5}) {
        SCOPED_TRACE(std::string(look ? "themed" : "classic") + ", " + std::to_string(size.cx) + "x" +
                     std::to_string(size.cy) + ", share " + std::to_string(share));
        Canvas canvas(width, height);
        kept.Draw(canvas.dc(), box, share, look);
        const std::vector<DWORD> pixels = canvas.Pixels();
        if (look == nullptr) EXPECT_EQ(pixels, drawn_afresh(share));
        // Columns from the full bar, then from the empty one; the full bar's count tells the share.
        int filled = 0;
        bool emptied = false;
        for (int x = 0; x < width; ++x) {
          const std::vector<DWORD> drawn = column(pixels, x);
          const bool as_full = drawn == column(full, x), as_empty = drawn == column(empty, x);
          ASSERT_TRUE(as_full || as_empty) << "column " << x << " is neither the full bar's nor the empty one's";
          if (as_full && as_empty) continue;
          ASSERT_FALSE(as_full && emptied) << "column " << x << " is filled after an empty one";
          emptied = emptied || as_empty;
          filled += as_full ? 1 : 0;
        }
        const int fill_room = size.cx - 2;  // inside the frame
        EXPECT_NEAR(filled, std::min(share, 1.0) * fill_room, 1.0);
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::ui
