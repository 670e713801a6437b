/*
 * Drives a Fade by hand, one Tick per timer tick, and checks the alphas and the Step flags that
 * come back, so no window or real timer is needed. A test brings a Fade to a starting alpha,
 * usually calls Exit, then ticks until stop_timer is set. That flag ends both directions, so
 * close_windows is what tells a finished exit from a finished fade-in.
 */
#include "app/fade.h"

#include <gtest/gtest.h>

namespace vantrel::app {
namespace {

// Ticks until the step closes the windows or stops the timer; returns how many it took.
int TicksUntilStop(Fade& fade, Fade::Step* last = nullptr) {
  // The bound turns a fade that never stops into -1 instead of a hang; `last` is then left
  // unwritten.
  for (int tick = 1; tick <= 1000; ++tick) {
    Fade::Step step = fade.Tick();
    if (step.stop_timer) {
      if (last) *last = step;
      return tick;
    }
  }
  return -1;
}

// Fades in until the main alpha reaches `alpha` (an even value).
Fade FadedInTo(int alpha) {
  Fade fade;
  while (fade.main_alpha() < alpha) fade.Tick();
  return fade;
}

TEST(FadeTest, FadeInTakes126TicksAndFillsTheListOnce) {
  Fade fade;
  int fills = 0;
  int ticks = 0;
  for (; ticks < 1000; ++ticks) {
    Fade::Step step = fade.Tick();
    EXPECT_FALSE(step.close_windows);
    EXPECT_FALSE(step.blend_both);
    if (step.fill_customize_list) ++fills;
    // Leaves before the alpha check, because the last tick goes from 250 to 255, not 252.
    if (step.stop_timer) break;
    EXPECT_EQ(fade.main_alpha(), 2 * (ticks + 1)) << "tick " << ticks + 1;
  }
  EXPECT_EQ(ticks + 1, 126);
  EXPECT_EQ(fade.main_alpha(), 255);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(fade.customize_alpha(), 255);
}

TEST(FadeTest, ExitFromAlphaClosesAfterTheExpectedTicks) {
  struct Case {
    int start_alpha;  // where Exit is pressed (255 = after the fade-in)
    int ticks_to_close;
  };
  // The counts fit a fall of 3 a tick, closing once less than 3 is left: 6 goes 3, 0 in two ticks,
  // 100 reaches 1 after 33. Even 0 needs one tick to close.
  static const Case cases[] = {
      {255, 85}, {100, 33}, {0, 1}, {2, 1}, {4, 1}, {6, 2}, {250, 83},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    Fade fade = c.start_alpha == 255 ? Fade() : FadedInTo(c.start_alpha);
    if (c.start_alpha == 255) TicksUntilStop(fade);
    ASSERT_EQ(fade.main_alpha(), c.start_alpha) << "case " << i;
    fade.Exit();
    Fade::Step last;
    EXPECT_EQ(TicksUntilStop(fade, &last), c.ticks_to_close) << "case " << i;
    EXPECT_TRUE(last.close_windows) << "case " << i;
    EXPECT_TRUE(last.blend_both) << "case " << i;
    EXPECT_FALSE(last.fill_customize_list) << "case " << i;
  }
}

TEST(FadeTest, ExitTwiceChangesNothing) {
  Fade once = FadedInTo(100);
  Fade twice = FadedInTo(100);
  once.Exit();
  twice.Exit();
  twice.Exit();
  EXPECT_EQ(TicksUntilStop(once), TicksUntilStop(twice));
}

TEST(FadeTest, ExitDuringFadeInNeverFillsTheList) {
  Fade fade = FadedInTo(40);
  fade.Exit();
  for (int tick = 0; tick < 100; ++tick) {
    Fade::Step step = fade.Tick();
    EXPECT_FALSE(step.fill_customize_list);
    if (step.stop_timer) break;
  }
}

TEST(FadeTest, CustomizeAlphaStaysAboveMainAndNeverWraps) {
  for (int start : {0, 2, 4, 6, 100, 248, 255}) {
    Fade fade = start == 255 ? Fade() : FadedInTo(start);
    if (start == 255) TicksUntilStop(fade);
    fade.Exit();
    int previous = fade.customize_alpha();
    for (int tick = 0; tick < 200; ++tick) {
      Fade::Step step = fade.Tick();
      EXPECT_GE(fade.customize_alpha(), fade.main_alpha()) << "start " << start;
      // An alpha wrapping below zero would show here as a rise.
      EXPECT_LE(fade.customize_alpha(), previous) << "start " << start;
      previous = fade.customize_alpha();
      if (step.stop_timer) break;
    }
  }
}

}  // namespace
}  // namespace vantrel::app
