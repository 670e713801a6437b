/*
 * Checks the exact text of the about box and which entry of the resolution list is picked for a
 * screen size.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/about_text.h"
#include "app/choice_lists.h"

namespace vantrel::app {
namespace {

TEST(AboutText, ThreeLinesEndedByLineFeedThenCarriageReturnWithAmpersandsShownAsThemselves) {
  EXPECT_EQ(AboutText("0.2.0.45", "Ann & Bob", "a&b@example.org"),
            "Version 0.2.0.45 - December 2007\n\r"
            "Author: Ann && Bob\n\r"
            "e-mail: a&&b@example.org\n\r");
}

TEST(ResolutionIndexForScreen, PicksTheScreensOwnEntryOrFallsBackTo1024x768) {
  // Width and height must both match, in that order: 1680x1050 finds its entry, while 1050x1680
  // falls back to 1024x768, as does a screen of 0x0.
  static const struct {
    int width, height;
    std::string_view entry;
  } kCases[] = {
      {1680, 1050, "1680x1050"}, {640, 480, "640x480"},    {2560, 1600, "2560x1600"},
      {1366, 768, "1024x768"},   {1050, 1680, "1024x768"}, {0, 0, "1024x768"},
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    EXPECT_EQ(kResolutions[ResolutionIndexForScreen(kCases[i].width, kCases[i].height)], kCases[i].entry)
        << "row " << i;
  }
}

}  // namespace
}  // namespace vantrel::app
