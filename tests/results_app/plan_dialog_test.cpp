// The plan dialogs in-process under Wine: a sweep's ticked values become its configurations, each
// listed with its command line and game; the counts typed or planned, the runs and the time in all;
// what cannot run is said instead of the time and starts nothing; Enter starts, Esc cancels, and
// "Save plan..." hands the plan over.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "repeat/plan.h"
#include "repeat/plan_making.h"
#include "results_app/plan_dialog.h"
#include "results_app/sweep_dialog.h"
#include "tests/support/common_controls.h"
#include "tests/support/keys.h"
#include "tests/support/pump.h"
#include "tests/support/screenshot_hold.h"

namespace vantrel::results_app {
namespace {

constexpr const char* kGame = R"(C:\Games\UT3\Binaries\UT3.exe)";

run::BenchmarkSelections Diesel() {
  run::BenchmarkSelections selections;
  selections.level = "DM-Diesel_bot";
  selections.resolution = "1024x768";
  return selections;
}

// A bot match of DM-Diesel, 12 bots, 60 s, 1024x768, presets 1, as the journal holds a launch.
run::JournalRecord BaseRun() { return repeat::ConfigurationFor(Diesel(), 3, kGame).record; }

class PlanDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  SweepDialog& OpenSweep(PlanDialog::Content content = {"Sweep", {}, 2.0, 8, true, 10}) {
    sweep_.emplace(nullptr, content, BaseRun());
    Watch(*sweep_);
    return *sweep_;
  }
  void Watch(PlanDialog& dialog) {
    dialog.on_start = [this](repeat::Plan plan) { started_ = std::move(plan); };
    dialog.on_save = [this](const repeat::Plan& plan) { saved_ = plan; };
    dialog.on_cancel = [this] { cancelled_ = true; };
  }
  static void Tick(ui::CheckList& list, const std::string& value, bool checked = true) {
    for (int i = 0; i < list.Count(); ++i) {
      if (list.ItemText(i) == value) return list.SetChecked(i, checked);
    }
    ADD_FAILURE() << value << " is not in the list";
  }
  static void TypeInto(ui::SpinEdit& field, const std::string& keys) {
    field.Focus();
    SendMessageW(field.hwnd(), EM_SETSEL, 0, -1);
    for (char key : keys) test_support::Type(key);
  }
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

  std::optional<SweepDialog> sweep_;
  std::optional<PlanDialog> compare_;
  std::optional<repeat::Plan> started_, saved_;
  bool cancelled_ = false;
};

TEST_F(PlanDialogTest, TickedValuesAreTheConfigurationsEachWithItsCommandLineAndGame) {
  SweepDialog& dialog = OpenSweep();
  // The run's own resolution is ticked: one configuration is no sweep yet.
  EXPECT_EQ(dialog.time_.Text(), "A sweep needs at least two configurations: pick more values.");
  EXPECT_FALSE(dialog.start_.Enabled());
  Tick(dialog.values_[0], "800x600");
  Tick(dialog.values_[0], "1920x1080");
  EXPECT_EQ(dialog.configurations_.Content(),
            "1. 800x600: 8 runs\n"
            "   DM-Diesel?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=800 -ResY=600 -unattended "
            "-novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup\n"
            "   The game: C:\\Games\\UT3\\Binaries\\UT3.exe\n"
            "2. 1024x768: 8 runs\n"
            "   DM-Diesel?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=1024 -ResY=768 -unattended "
            "-novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup\n"
            "   The game: C:\\Games\\UT3\\Binaries\\UT3.exe\n"
            "3. 1920x1080: 8 runs\n"
            "   DM-Diesel?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=1920 -ResY=1080 -unattended "
            "-novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup\n"
            "   The game: C:\\Games\\UT3\\Binaries\\UT3.exe");
  // 27 launches of 60 s and 60 s for loading each, 26 pauses of 10 s.
  EXPECT_EQ(FirstLine(dialog.time_.Text()), "24 runs of 3 configurations, 3 warm-ups first: about 58 min 20 s");

  // A second setting: every combination, the first setting's value slowest.
  dialog.ChooseSetting(1, repeat::SweepSetting::kTextureDetail);
  Tick(dialog.values_[1], "5");
  const std::string listed = dialog.configurations_.Content();
  EXPECT_NE(listed.find("1. 800x600, texture detail 1: 8 runs"), std::string::npos) << listed;
  EXPECT_NE(listed.find("6. 1920x1080, texture detail 5: 8 runs"), std::string::npos) << listed;
  EXPECT_EQ(FirstLine(dialog.time_.Text()), "48 runs of 6 configurations, 6 warm-ups first: about 1 h 57 min");
  test_support::HoldForScreenshot("sweep-dialog");

  // Typed counts, the warm-up and the pause change the time at once.
  TypeInto(dialog.runs_, "3");
  EXPECT_EQ(FirstLine(dialog.time_.Text()), "18 runs of 6 configurations, 6 warm-ups first: about 51 min 50 s");
  SendMessageW(dialog.warm_up_.hwnd(), BM_CLICK, 0, 0);
  TypeInto(dialog.pause_, "0");
  EXPECT_EQ(FirstLine(dialog.time_.Text()), "18 runs of 6 configurations: about 36 min");

  SendMessageW(dialog.save_.hwnd(), BM_CLICK, 0, 0);
  ASSERT_TRUE(saved_);
  EXPECT_EQ(saved_->configurations.size(), 6u);
  EXPECT_FALSE(started_);

  test_support::PressKey(VK_RETURN);
  ASSERT_TRUE(started_);
  EXPECT_EQ(*started_, *saved_);
  EXPECT_FALSE(started_->warm_up);
  EXPECT_EQ(started_->pause_seconds, 0);
  for (const repeat::PlanConfiguration& configuration : started_->configurations) EXPECT_EQ(configuration.runs, 3);
  EXPECT_FALSE(cancelled_);
}

TEST_F(PlanDialogTest, WhatCannotRunIsSaidInPlaceOfTheTimeAndStartsNothing) {
  SweepDialog& dialog = OpenSweep();
  const struct {
    void (*change)(SweepDialog&);
    const char* said;
  } kRows[] = {
      {[](SweepDialog& d) {
         for (int i = 0; i < d.values_[0].Count(); ++i) d.values_[0].SetChecked(i, true);
         d.ChooseSetting(1, repeat::SweepSetting::kDx10);
         Tick(d.values_[1], "on");
       },
       "A plan holds at most 24 configurations: these values make 26."},
      {[](SweepDialog& d) {
         d.ChooseSetting(0, repeat::SweepSetting::kBots);
         d.ChooseSetting(1, repeat::SweepSetting::kBots);
       },
       "A sweep varies two different settings: bots is chosen twice."},
      {[](SweepDialog& d) {
         d.ChooseSetting(0, repeat::SweepSetting::kTextureDetail);
         d.ChooseSetting(1, std::nullopt);
         Tick(d.values_[0], "1", false);
       },
       "Pick at least one value of the texture detail."},
      {[](SweepDialog& d) {
         Tick(d.values_[0], "1");
         Tick(d.values_[0], "2");
         TypeInto(d.runs_, "0");
       },
       "Runs of each configuration must be a number from 1 to 500."},
      {[](SweepDialog& d) {
         TypeInto(d.runs_, "2");
         TypeInto(d.pause_, "301");
       },
       "The pause must be a number from 0 to 300 seconds."},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    kRows[i].change(dialog);
    EXPECT_EQ(dialog.time_.Text(), kRows[i].said);
    EXPECT_FALSE(dialog.start_.Enabled());
    EXPECT_FALSE(dialog.save_.Enabled());
    EXPECT_FALSE(dialog.Plan());
  }
  test_support::PressKey(VK_RETURN);
  EXPECT_FALSE(started_);
  test_support::PressKey(VK_ESCAPE);
  EXPECT_TRUE(cancelled_);
  EXPECT_FALSE(started_);
}

// A against B: both listed, the count planned from both series' spreads at the margin chosen.
TEST_F(PlanDialogTest, CompareListsAAndBAndPlansTheCountFromTheirSpread) {
  run::BenchmarkSelections dx10 = Diesel();
  dx10.d3d10 = true;
  const run::JournalRecord b = repeat::ConfigurationFor(dx10, 3).record;  // names no game: A's is the plan's
  const PlanDialog::Content content{"Compare by running", {{100, 102, 98, 101}, {90, 91, 89}}, 2.0, 8, true, 10};
  compare_.emplace(nullptr, content, [b](int runs) { return repeat::ComparePlan(BaseRun(), b, runs); });
  PlanDialog& dialog = *compare_;
  Watch(dialog);
  dialog.Open();
  const std::string listed = dialog.configurations_.Content();
  EXPECT_EQ(listed.substr(0, listed.find('\n')), "1. DX10 off: 8 runs");
  EXPECT_NE(listed.find("   The game: C:\\Games\\UT3\\Binaries\\UT3.exe\n2. DX10 on: 8 runs\n"), std::string::npos)
      << listed;
  EXPECT_EQ(listed.substr(listed.rfind('\n') + 1), "   The game: C:\\Games\\UT3\\Binaries\\UT3.exe");
  EXPECT_EQ(dialog.plan_words_.Text(),
            "To tell apart a difference of 2 %: 72 runs of each configuration, from the spread seen so far.");
  SendMessageW(dialog.use_plan_.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(dialog.runs_.Text(), "72");
  EXPECT_EQ(FirstLine(dialog.time_.Text()), "144 runs of 2 configurations, 2 warm-ups first: about 5 h 16 min");
  test_support::HoldForScreenshot("compare-dialog");
  test_support::PressKey(VK_ESCAPE);
  EXPECT_TRUE(cancelled_);
  EXPECT_FALSE(started_);
}

}  // namespace
}  // namespace vantrel::results_app
