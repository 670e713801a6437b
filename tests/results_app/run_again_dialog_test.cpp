// The "Run again" dialog in-process under Wine: its number fields take typed values within their
// ranges and refuse the others with the range in words, and it says how long the series takes.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "results_app/run_again_dialog.h"
#include "tests/support/common_controls.h"
#include "tests/support/keys.h"

namespace vantrel::results_app {
namespace {

class RunAgainDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  // A run of 60 s, the default plan: 3 runs, a warm-up, 10 s pauses.
  RunAgainDialog& Open() {
    dialog_.emplace(nullptr, RunAgainDialog::Content{"DM-Deck, bot match", "", repeat::DefaultSeriesPlan(), {}, 60});
    dialog_->on_start = [this](const repeat::SeriesPlan& plan) { started_ = plan; };
    return *dialog_;
  }
  // Typed on the field as the keyboard would, over its text selected whole, or after its end.
  static void TypeInto(ui::SpinEdit& field, const std::string& keys, bool replace = true) {
    field.Focus();
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(field.hwnd()));
    SendMessageW(field.hwnd(), EM_SETSEL, replace ? 0 : end, static_cast<LPARAM>(end));
    for (char key : keys) test_support::Type(key);
  }

  std::optional<RunAgainDialog> dialog_;
  std::optional<repeat::SeriesPlan> started_;
};

TEST_F(RunAgainDialogTest, ShowsTheSeriesTimeInAllAndFollowsTheFields) {
  RunAgainDialog& dialog = Open();
  EXPECT_EQ(dialog.time_.Text(),
            "Time in all: about 4 min 30 s\n"
            "(the game's loading and any run tried again come on top)");
  // The field focused at first takes the typed number in place of its own.
  test_support::Type('5');
  EXPECT_EQ(dialog.runs_.Text(), "5");
  EXPECT_EQ(dialog.time_.Text().substr(0, dialog.time_.Text().find('\n')), "Time in all: about 6 min 50 s");
  SendMessageW(dialog.warm_up_.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(dialog.time_.Text().substr(0, dialog.time_.Text().find('\n')), "Time in all: about 5 min 40 s");
}

TEST_F(RunAgainDialogTest, NumberFieldsTakeTypedValuesInTheirRangeAndSayTheRangeOtherwise) {
  const struct {
    ui::SpinEdit RunAgainDialog::*field;
    const char* keys;
    bool replace;
    const char* text;     // the field's text afterwards
    const char* refusal;  // what the dialog says instead of the time; empty: the time
  } kRows[] = {
      {&RunAgainDialog::runs_, "7", true, "7", ""},
      {&RunAgainDialog::runs_, "500", true, "500", ""},
      {&RunAgainDialog::runs_, "501", true, "501", "New runs to count must be a number from 1 to 500."},
      {&RunAgainDialog::runs_, "0", true, "0", "New runs to count must be a number from 1 to 500."},
      {&RunAgainDialog::runs_, "5", false, "35", ""},
      {&RunAgainDialog::runs_, "\b", false, "", "New runs to count must be a number from 1 to 500."},
      {&RunAgainDialog::runs_, "\b4", false, "4", ""},
      // Letters, signs and points never go in.
      {&RunAgainDialog::runs_, "x-.+ ", false, "3", ""},
      {&RunAgainDialog::pause_, "300", true, "300", ""},
      {&RunAgainDialog::pause_, "0", true, "0", ""},
      {&RunAgainDialog::pause_, "301", true, "301", "The pause must be a number from 0 to 300 seconds."},
  };
  RunAgainDialog& dialog = Open();
  const repeat::SeriesPlan plan = repeat::DefaultSeriesPlan();
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    dialog.runs_.SetValue(plan.runs);
    dialog.pause_.SetValue(plan.pause_seconds);
    ui::SpinEdit& field = dialog.*kRows[i].field;
    TypeInto(field, kRows[i].keys, kRows[i].replace);
    EXPECT_EQ(field.Text(), kRows[i].text);
    const std::string refusal = kRows[i].refusal;
    if (refusal.empty()) {
      EXPECT_EQ(dialog.time_.Text().rfind("Time in all: about ", 0), 0u) << dialog.time_.Text();
      EXPECT_TRUE(dialog.start_.Enabled());
    } else {
      EXPECT_EQ(dialog.time_.Text(), refusal);
      EXPECT_FALSE(dialog.start_.Enabled());
    }
  }
  // Enter while a field is refused starts nothing.
  test_support::PressKey(VK_RETURN);
  EXPECT_FALSE(started_);
}

// The arrows still step a typed number, and Enter starts with the typed values.
TEST_F(RunAgainDialogTest, ArrowsStepATypedNumberAndEnterStartsWithIt) {
  RunAgainDialog& dialog = Open();
  TypeInto(dialog.runs_, "12");
  test_support::PressKey(VK_UP);
  EXPECT_EQ(dialog.runs_.Text(), "13");
  EXPECT_TRUE(dialog.start_.Enabled());
  EXPECT_EQ(dialog.time_.Text().rfind("Time in all: about ", 0), 0u);
  test_support::PressKey(VK_RETURN);
  ASSERT_TRUE(started_);
  EXPECT_EQ(started_->runs, 13);
}

// A run that cannot be repeated stays so, whatever the fields hold.
TEST_F(RunAgainDialogTest, ARefusedRunCannotStartWithValidFields) {
  dialog_.emplace(nullptr,
                  RunAgainDialog::Content{"DM-Deck", "It cannot be repeated.", repeat::DefaultSeriesPlan(), {}, 60});
  TypeInto(dialog_->runs_, "5");
  EXPECT_FALSE(dialog_->start_.Enabled());
}

}  // namespace
}  // namespace vantrel::results_app
