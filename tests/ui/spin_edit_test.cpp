// The number field on its own, with bounds the program's windows do not use (none of them leaves
// out 0): what a text set from outside stands for, and where a value and a step stop.
#include <windows.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "tests/support/common_controls.h"
#include "tests/ui/host_form.h"
#include "ui/spin_edit.h"

namespace vantrel::ui {
namespace {

class SpinEditTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  // A field of its own, holding a text as another program could put it in, past its refusals.
  SpinEdit& Make(int min_value, int max_value, const char* text) {
    host_ = std::make_unique<Hosted<SpinEdit>>();
    SpinEdit& spin = host_->control;
    spin.Create(*host_, {.bounds = {8, 8, 80, 21}}, {.min_value = min_value, .max_value = max_value});
    SetWindowTextA(spin.hwnd(), text);
    return spin;
  }

  std::unique_ptr<Hosted<SpinEdit>> host_;
};

TEST_F(SpinEditTest, ATextFromOutsideStandsForANumberWithinTheBoundsOrTheMinimum) {
  const struct {
    int min_value, max_value;
    const char* text;
    int value;
  } kRows[] = {
      {5, 10, "7", 7},
      {5, 10, "3", 5},
      {5, 10, "12", 10},
      {5, 10, "", 5},
      {5, 10, "abc", 5},
      {5, 10, "7x", 5},
      {5, 10, " 7", 5},
      {-5, -1, "-3", -3},
      {-5, -1, "0", -1},
      {-5, -1, "x", -5},
      {0, 0, "-12", -12},       // no bounds
      {0, 0, "2147483648", 0},  // past the largest int: no number
      {0, 0, "-2147483648", std::numeric_limits<int>::min()},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(std::to_string(row.min_value) + ".." + std::to_string(row.max_value) + " \"" + row.text + "\"");
    EXPECT_EQ(Make(row.min_value, row.max_value, row.text).Value(), row.value);
  }
}

TEST_F(SpinEditTest, AValueAndAStepStopAtBoundsThatLeaveOutZero) {
  const struct {
    const char* start;
    int set;    // SetValue's argument, or 0 to step from the start
    int delta;  // the step
    const char* after;
  } kRows[] = {
      {"-3", 4, 0, "-1"}, {"-3", -9, 0, "-5"},  {"-1", 0, 1, "-1"},  {"-5", 0, -1, "-5"},
      {"-3", 0, 1, "-2"}, {"-3", 0, 100, "-1"}, {"abc", 0, 1, "-4"},  // from the minimum
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(std::string(row.start) + " set " + std::to_string(row.set) + " step " + std::to_string(row.delta));
    SpinEdit& spin = Make(-5, -1, row.start);
    if (row.delta == 0) {
      spin.SetValue(row.set);
    } else {
      spin.Step(row.delta);
    }
    EXPECT_EQ(spin.Text(), row.after);
  }
}

}  // namespace
}  // namespace vantrel::ui
