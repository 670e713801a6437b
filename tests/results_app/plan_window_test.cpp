// Plans in the results window under Wine, on a statistics folder written here: a plan's
// configurations stay ordinary series, and selecting them all shows the plan's result (its chart,
// its words, its table as the report shares it); the sweep's dialog from a selected run; a plan
// file that is not one refused with its line and field; a plan whose game cannot start is never
// shown as run.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_chart_folder.h"
#include "platform/win32/win32_export_file.h"
#include "repeat/plan.h"
#include "repeat/plan_file.h"
#include "resources/program_name.h"
#include "results_app/results_window.h"
#include "results_app/sweep_dialog.h"
#include "run/journal_record.h"
#include "run/locations.h"
#include "tests/support/common_controls.h"
#include "tests/support/error_boxes.h"
#include "tests/support/fakes.h"
#include "tests/support/files.h"
#include "tests/support/keys.h"
#include "tests/support/pump.h"
#include "tests/support/screenshot_hold.h"
#include "ui/error_box.h"
#include "ui/error_text.h"

namespace vantrel::results_app {
namespace {

constexpr const char* kPlan = "2008-01-15T20:00:00+01:00#1";
constexpr const char* kGame = R"(C:\Games\UT3\Binaries\UT3.exe)";

// A chart of DM-Deck dumped at `dump` ("2008.01.15-20.01.10") with that average.
std::string Chart(const std::string& dump, double average) {
  std::string text = "Dumping FPS chart at " + dump + " using build 3809 bot match\r\n";
  const char* const kBuckets[] = {"0 -  5",  "5 - 10",  "10 - 15", "15 - 20", "20 - 25", "25 - 30", "30 - 35",
                                  "35 - 40", "40 - 45", "45 - 50", "50 - 55", "55 - 60", "60 - 999"};
  for (const char* bucket : kBuckets) text += std::string("Bucket: ") + bucket + "  Time:  7.69  Frame:  7.69\r\n";
  char summary[160];
  std::snprintf(summary, sizeof summary,
                "2467 frames collected over 60.02 seconds, disregarding 5.00 seconds for a %.2f FPS average, "
                "78.40 percent of time spent > 30 FPS\r\n",
                average);
  return text + summary;
}

run::JournalRecord DeckAt(const char* resolution) {
  run::BenchmarkSelections selections;
  selections.level = "DM-Deck_bot";
  selections.resolution = resolution;
  return repeat::ConfigurationFor(selections, 2, kGame).record;
}

struct Launch {
  const char* resolution;
  int configuration;  // 0: no plan's
  bool warm_up;
  double average;
};

// A run of 1024x768 on its own, then a sweep of three resolutions: a warm-up of each, two rounds.
constexpr Launch kLaunches[] = {
    {"1024x768", 0, false, 90.0},  {"800x600", 1, true, 150.0},   {"1280x1024", 2, true, 150.0},
    {"1920x1080", 3, true, 150.0}, {"800x600", 1, false, 100.0},  {"1280x1024", 2, false, 80.0},
    {"1920x1080", 3, false, 60.0}, {"1920x1080", 3, false, 61.5}, {"1280x1024", 2, false, 81.0},
    {"800x600", 1, false, 102.0},
};

class PlanWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    test_support::RegisterCommonControls();
    ui::SetErrorBoxStyle({resources::kProgramName, &ui::ErrorBoxText});
  }

  PlanWindowTest() : stats_(documents_.path() + "\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\"), created_(stats_) {
    std::string charts, journal = run::JournalHeaderLine();
    for (std::size_t i = 0; i < std::size(kLaunches); ++i) {
      const Launch& launch = kLaunches[i];
      const int minute = static_cast<int>(i) * 2;
      char launched[40], dumped[40];
      std::snprintf(launched, sizeof launched, "2008-01-15T20:%02d:00+01:00", minute);
      std::snprintf(dumped, sizeof dumped, "2008.01.15-20.%02d.10", minute + 1);
      run::JournalRecord record = DeckAt(launch.resolution);
      record.launch_time = launched;
      record.version = "0.2.0.45";
      if (launch.configuration > 0) {
        record.plan = kPlan;
        record.plan_configuration = std::to_string(launch.configuration);
        record.series = std::string(kPlan) + "/" + record.plan_configuration;
        record.warm_up = launch.warm_up ? "yes" : "";
        record.started_by = run::kStartedBySeries;
      }
      journal += run::JournalLine(record);
      charts += Chart(dumped, launch.average);
    }
    test_support::WriteBytes(stats_ + "DM-Deck-FPS-PC.log", charts);
    test_support::WriteBytes(stats_ + run::kJournalFileName, journal);
  }
  ~PlanWindowTest() override {
    window_.reset();
    for (const char* name : {"DM-Deck-FPS-PC.log", run::kJournalFileName}) DeleteFileA((stats_ + name).c_str());
    DeleteFileA(plan_file_.c_str());
  }

  class FakeOpenDialog : public platform::OpenDialog {
   public:
    std::optional<std::string> answer;
    std::optional<std::string> AskOpenPath(platform::SavedKind) override { return answer; }
  };
  class NoGames : public platform::GameProcesses {
   public:
    bool Start(const std::string&, const std::string&, const std::function<void()>&) override { return false; }
    bool OwnRunning() override { return false; }
    void EndOwn() override {}
    bool OthersRunning(const std::string&, const std::function<void()>&) override { return false; }
  };

  ResultsWindow& Open() {
    folders_.documents = documents_.path();
    window_.emplace(ResultsServices{folders_, charts_, save_dialog_, writer_, &repeat_, nullptr, &open_dialog_});
    EXPECT_TRUE(test_support::PumpUntil([&] { return !window_->Reading(); }));
    return *window_;
  }
  // The rows of the series list whose first run has this resolution.
  std::vector<int> SeriesOf(std::initializer_list<const char*> resolutions) {
    std::vector<int> rows;
    const std::vector<results::Series>& series = window_->series();
    for (const char* resolution : resolutions) {
      for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i].settings.resolution == resolution) rows.push_back(static_cast<int>(i));
      }
    }
    return rows;
  }

  test_support::TempFolder documents_;
  std::string stats_;
  test_support::CreatedFolders created_;
  std::string plan_file_ = documents_.File("plan.csv");
  test_support::CallLog log_;
  test_support::FakeFolders folders_;
  platform::win32::Win32ChartFolder charts_;
  test_support::FakeFileSystem files_{log_};
  test_support::FakeProfile profile_{log_, files_};
  NoGames games_;
  test_support::FakeGameDialog game_dialog_{log_};
  test_support::FakeQuestion question_{log_};
  test_support::FakeClock clock_;
  run::BackupRecord backup_;
  RepeatServices repeat_{files_, profile_, games_, game_dialog_, question_, clock_, backup_, nullptr};
  struct NoSaves : platform::SaveDialog {
    std::optional<std::string> AskSavePath(const std::string&, platform::SavedKind) override { return std::nullopt; }
  } save_dialog_;
  platform::win32::Win32FileWriter writer_;
  FakeOpenDialog open_dialog_;
  std::optional<ResultsWindow> window_;
};

TEST_F(PlanWindowTest, ThePlansSeriesAllSelectedShowItsResult) {
  ResultsWindow& window = Open();
  // 1024x768's series holds only the run of its own; each configuration's its counted runs.
  ASSERT_EQ(window.series().size(), 4u);
  window.series_list_.Select(SeriesOf({"800x600", "1280x1024", "1920x1080"}));
  ASSERT_EQ(window.ShownPlan(), std::optional<std::string>(kPlan));
  ASSERT_TRUE(window.chart_.plan_chart());
  EXPECT_TRUE(window.chart_.plan_chart()->against_setting);
  const std::string report = window.report_.Content();
  EXPECT_NE(report.find("1. 800x600: 2 runs, mean 101.00 FPS (95 % interval: 88.29 to 113.71)\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("3. 1920x1080: 2 runs, mean 60.75 FPS (95 % interval: 51.22 to 70.28); against 1: slower\n"),
            std::string::npos)
      << report;
  // What Save report, Save picture and Copy share: the plan's report.
  const std::optional<Report> shared = window.ShownReport();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->title,
            std::string("Plan ") + kPlan + ": 3 configurations of DM-Deck, bot match, measured in turns");
  ASSERT_EQ(shared->figures.rows.size(), 3u);
  EXPECT_EQ(shared->figures.rows[1][1], "1280x1024");
  EXPECT_NE(shared->chart_svg.find("<svg "), std::string::npos);
  EXPECT_TRUE(window.save_picture_button_.Enabled());
  EXPECT_FALSE(window.CanCompare());
  test_support::HoldForScreenshot("plan-result");

  // Two of its three: the ordinary comparison of two series, as before.
  window.series_list_.Select(SeriesOf({"800x600", "1280x1024"}));
  EXPECT_FALSE(window.ShownPlan());
  EXPECT_TRUE(window.chart_.spread_chart());
  EXPECT_TRUE(window.CanCompare());
  // The plan's series and the run on its own: no plan's alone.
  window.series_list_.Select(SeriesOf({"1024x768", "800x600", "1280x1024", "1920x1080"}));
  EXPECT_FALSE(window.ShownPlan());
}

// From the run on its own: the sweep's dialog with its resolution ticked; a plan it starts reaches
// the window's RunPlan and its first launch, whose game here cannot start: said, never shown as run,
// and the player's configuration back.
TEST_F(PlanWindowTest, ASweepOfASelectedRunIsHandedToRunPlan) {
  folders_.documents = documents_.path();
  const std::string config = run::ConfigFile(folders_);
  files_.files = {kGame, config};
  files_.contents[config] = "[SystemSettings]\r\nResX=1920\r\n";
  ResultsWindow& window = Open();
  window.series_list_.Select(SeriesOf({"1024x768"}));
  ASSERT_TRUE(window.CanSweep());
  window.Sweep();
  auto* dialog = dynamic_cast<SweepDialog*>(window.plan_maker().dialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(window.CanSweep());         // one plan's dialog at a time
  dialog->values_[0].SetChecked(0, true);  // 640x480, beside the run's own 1024x768
  test_support::HoldForScreenshot("window-sweep");
  EXPECT_NE(dialog->configurations_.Content().find("2. 1024x768: 8 runs\n   DM-Deck?numplay=12"), std::string::npos)
      << dialog->configurations_.Content();
  test_support::ErrorBoxes boxes;
  test_support::PressKey(VK_RETURN);
  ASSERT_TRUE(test_support::PumpUntil([&] { return !boxes.Texts().empty(); }));
  EXPECT_EQ(boxes.Texts().front(), std::string("Unable to start ") + kGame + ".") << boxes.Texts().front();
  EXPECT_FALSE(window.PlanRunning());
  EXPECT_EQ(files_.Bytes(config), "[SystemSettings]\r\nResX=1920\r\n");
  EXPECT_EQ(files_.files.count(run::BackupFile(folders_)), 0u);
  // The plan's end reads the list again; nothing holds the next plan back.
  ASSERT_TRUE(test_support::PumpUntil([&] { return !window.Reading(); }));
  window.series_list_.Select(SeriesOf({"1024x768"}));
  EXPECT_TRUE(window.CanSweep());
  EXPECT_TRUE(window.plans_button_.Enabled());
}

TEST_F(PlanWindowTest, APlanFileThatCannotRunIsRefusedWithItsLineAndField) {
  ResultsWindow& window = Open();
  repeat::Plan plan;
  plan.configurations = {repeat::ConfigurationFor(repeat::SelectionsOf({DeckAt("800x600"), 2}), 2)};
  std::string text = repeat::PlanFileText(plan);
  text.replace(text.rfind(",800x600,"), 9, ",800x6OO,");
  files_.files.insert(plan_file_);
  files_.contents[plan_file_] = text;
  open_dialog_.answer = plan_file_;
  ASSERT_TRUE(window.CanRunPlanFile());
  try {
    window.RunPlanFile();
    ADD_FAILURE() << "not refused";
  } catch (const repeat::PlanFileError& error) {
    EXPECT_EQ(error.line(), 5u);
    EXPECT_EQ(error.field(), "resolution");
  }
  // A file that cannot be read says so.
  open_dialog_.answer = documents_.File("gone.csv");
  EXPECT_THROW(window.RunPlanFile(), platform::Error);
}

}  // namespace
}  // namespace vantrel::results_app
