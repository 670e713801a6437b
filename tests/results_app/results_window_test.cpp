// The results window created in-process under Wine, on a statistics folder of real files: the list,
// sorting by a click on a header, the chart of a selected run, two runs compared, the export, and
// what the window says when there is nothing to list or a chart cannot be read.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <initguid.h>
#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/error_text.h"
#include "resources/program_name.h"
#include "platform/error.h"
#include "platform/win32/handles.h"
#include "platform/win32/png_encoder.h"
#include "platform/win32/win32_chart_folder.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_export_file.h"
#include "platform/win32/wide_text.h"
#include "run/journal_record.h"
#include "results/series_comparison.h"
#include "results/verdict.h"
#include "results_app/results_window.h"
#include "results_app/run_charts.h"
#include "tests/results_app/placed_text.h"
#include "tests/support/common_controls.h"
#include "tests/support/error_boxes.h"
#include "tests/support/fakes.h"
#include "tests/support/files.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/keys.h"
#include "tests/support/pump.h"
#include "tests/support/rendering.h"
#include "tests/support/system_words.h"
#include "text/html.h"
#include "ui/error_box.h"

namespace vantrel::results_app {
namespace {

using test_support::PressKey;
using test_support::ReadBytes;

const std::string kFixtures = VANTREL_STATS_FIXTURES;
// Three charts' files and one that is no chart: Notes.txt has to add no row. The Deck file holds
// two runs, so the four files give four rows in the list.
const std::vector<std::string> kChartFiles = {"DM-Deck-FPS-PC.log", "VCTF-Suspense-FlyThrough-FPS-PC.log",
                                              "WAR-Torlan-FPS-PC.log", "Notes.txt"};

// The four runs of the fixtures, by their first cell.
constexpr const char* kSuspense = "2008-01-17 18:00:00";
constexpr const char* kDeckLater = "2008-01-16 19:02:44";
constexpr const char* kDeckEarlier = "2008-01-15 20:31:07";
constexpr const char* kTorlan = "2008-01-14 21:10:05";

// A Documents folder of its own with the game's statistics folder in it, which a test fills;
// everything is removed afterwards.
class StatsFolder {
 public:
  // Builds the path and makes no folder, so a test can have the statistics folder missing. dir_ is
  // made from root_, which therefore has to be declared before it. The path ends in a backslash,
  // so file names are appended to it as they are.
  StatsFolder() : dir_(root_.path() + "\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\") {}
  ~StatsFolder() {
    // The order matters, as Windows removes a folder only when it is empty: first the files, then
    // the folders made under the root, and last root_ itself, which is destroyed after this body.
    for (const std::string& file : files_) DeleteFileA(file.c_str());
    created_.reset();
  }
  StatsFolder(const StatsFolder&) = delete;
  StatsFolder& operator=(const StatsFolder&) = delete;

  const std::string& documents() const { return root_.path(); }
  const std::string& dir() const { return dir_; }
  void Create() {
    // May be called again, as AddFixture and Write do each time: emplace on a filled optional
    // would first destroy the folders object that is already held.
    if (!created_) created_.emplace(dir_);
  }
  void AddFixture(const std::string& name) {
    Create();
    ASSERT_TRUE(test_support::CopyFixture(kFixtures + "\\" + name, dir_ + name)) << name;
    // Noted only once the copy succeeded. A failed ASSERT_TRUE leaves just this function, so the
    // calling test runs on with its failure recorded.
    files_.push_back(dir_ + name);
  }
  void Write(const std::string& name, const std::string& bytes) {
    Create();
    test_support::WriteBytes(dir_ + name, bytes);
    files_.push_back(dir_ + name);
  }

 private:
  test_support::TempFolder root_;
  std::string dir_;
  std::optional<test_support::CreatedFolders> created_;
  std::vector<std::string> files_;
};

class FakeSaveDialog : public platform::SaveDialog {
 public:
  std::optional<std::string> answer;
  std::vector<std::string> offered;
  std::vector<platform::SavedKind> kinds;
  std::optional<std::string> AskSavePath(const std::string& suggested_name, platform::SavedKind kind) override {
    offered.push_back(suggested_name);
    kinds.push_back(kind);
    return answer;
  }
};

class ResultsWindowTest : public ::testing::Test {
 protected:
  // GoogleTest runs this once for each suite. SeriesChartTest inherits it, so it can run twice in
  // one process, and what it calls has to bear that.
  static void SetUpTestSuite() {
    test_support::RegisterCommonControls();
    // As in the program, before the first window.
    ui::SetErrorBoxStyle({resources::kProgramName, &ui::ErrorBoxText});
  }

  void Open() {
    folders_.documents = stats_.documents();
    window_.emplace(ResultsServices{folders_, charts_, save_dialog_, writer_, nullptr, &clipboard_});
    WaitForReading(*window_);
  }
  // The folder is read on a thread of its own; the window shows the list once it is read.
  static void WaitForReading(ResultsWindow& window) {
    ASSERT_TRUE(test_support::PumpUntil([&] { return !window.Reading(); }));
  }
  void AddAllFixtures() {
    for (const std::string& name : kChartFiles) stats_.AddFixture(name);
  }

  ResultsWindow& window() { return *window_; }

  std::vector<std::string> Column(int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < window().run_list_.Count(); ++row)
      cells.push_back(window().run_list_.CellText(row, column));
    return cells;
  }
  int RowOf(const std::string& time) {
    const std::vector<std::string> times = Column(0);
    for (std::size_t i = 0; i < times.size(); ++i) {
      if (times[i] == time) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no row for " << time;
    return -1;
  }
  // As the user's clicks select rows: the list view itself reports the change.
  void SelectRows(const std::vector<std::string>& times) {
    HWND list = window().run_list_.hwnd();
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    for (const std::string& time : times) ListView_SetItemState(list, RowOf(time), LVIS_SELECTED, LVIS_SELECTED);
  }
  // A real click on the column's header.
  // The click, and unless told otherwise, the wait for the sort it starts.
  void ClickHeader(int column, bool wait = true) {
    HWND header = ListView_GetHeader(window().run_list_.hwnd());
    RECT rect{};
    ASSERT_TRUE(Header_GetItemRect(header, column, &rect));
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(header, WM_LBUTTONUP, 0, at);
    // Sorted on a thread of its own, while the window answers.
    if (wait) {
      ASSERT_TRUE(test_support::PumpUntil([&] { return !window().Sorting(); }));
    }
  }
  // The chart view as the screen shows it.
  COLORREF PixelOfChart(POINT at) {
    HWND view = window().chart_.hwnd();
    RECT client;
    GetClientRect(view, &client);
    HDC screen = GetDC(view);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageA(view, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    const COLORREF color = GetPixel(dc, at.x, at.y);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(view, screen);
    return color;
  }

  StatsFolder stats_;
  test_support::FakeFolders folders_;
  platform::win32::Win32ChartFolder charts_;
  FakeSaveDialog save_dialog_;
  platform::win32::Win32FileWriter writer_;
  platform::win32::Win32Clipboard clipboard_;
  // Declared last so that it is destroyed first: the window goes before the services it was opened
  // with and before the folder it reads.
  std::optional<ResultsWindow> window_;
};

TEST_F(ResultsWindowTest, ListsEveryRunNewestFirstWithItsColumns) {
  AddAllFixtures();
  folders_.documents = stats_.documents();
  window_.emplace(ResultsServices{folders_, charts_, save_dialog_, writer_});
  // Shown at once, reading: the list comes with a message this thread has not handled yet, and
  // there is nothing to export until then.
  EXPECT_TRUE(IsWindowVisible(window().hwnd()));
  ASSERT_TRUE(window().Reading());
  EXPECT_FALSE(window().export_button_.Enabled());
  EXPECT_EQ(window().report_.Content().rfind("Reading the statistics folder " + stats_.dir() + "...", 0), 0u)
      << window().report_.Content();
  WaitForReading(window());
  ASSERT_EQ(window().run_list_.ColumnCount(), 17);
  EXPECT_EQ(window().run_list_.ColumnTitle(0), "Date and time");
  EXPECT_EQ(window().run_list_.ColumnTitle(6), "Time above 30 FPS (%)");
  EXPECT_EQ(window().run_list_.ColumnTitle(7), "Resolution");
  EXPECT_EQ(window().run_list_.ColumnTitle(10), "Bots");
  // What each run ran on, after its settings.
  EXPECT_EQ(window().run_list_.ColumnTitle(11), "Graphics");
  EXPECT_EQ(window().run_list_.ColumnTitle(12), "Driver");
  EXPECT_EQ(window().run_list_.ColumnTitle(14), "System");
  EXPECT_EQ(window().run_list_.ColumnTitle(15), "Direct3D");
  // Then the series a run was repeated in, if any.
  EXPECT_EQ(window().run_list_.ColumnTitle(16), "Series");
  const std::vector<std::vector<std::string>> expected = {
      {kSuspense, "VCTF-Suspense", "fly-through", "60.01", "3140", "52.32", ""},
      {kDeckLater, "DM-Deck", "bot match", "60.03", "2138", "35.62", "64.10"},
      {kDeckEarlier, "DM-Deck", "bot match", "60.02", "2467", "41.10", "78.40"},
      {kTorlan, "WAR-Torlan", "unknown", "60.00", "1725", "28.75", "42.00"},
  };
  ASSERT_EQ(window().run_list_.Count(), static_cast<int>(expected.size()));
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 7; ++column) {
      EXPECT_EQ(window().run_list_.CellText(row, column), expected[row][column])
          << "row " << row << ", column " << column;
    }
  }
  EXPECT_TRUE(window().run_list_.HasFocus());
  EXPECT_TRUE(window().export_button_.Enabled());
}

// The journal beside the charts: Torlan's run was started by Vantrel, a later Deck run's chart never
// came, the other charts came from games Vantrel did not start.
run::JournalRecord Launch(const char* time, const char* map, const char* resolution, const char* texture,
                          const char* level_detail, const char* bots) {
  run::JournalRecord record;
  record.launch_time = time;
  record.version = "1.0";
  record.map = map;
  record.mode = "bot match";
  record.bots = bots;
  record.seconds = "60";
  record.resolution = resolution;
  record.texture_detail = texture;
  record.level_detail = level_detail;
  record.command_line = std::string("UT3.exe ") + map + "?numplay=" + bots + " -seconds=60";
  return record;
}

// Whether the row's text is drawn in the grey of disabled text, as the screen shows it.
bool RowDrawnGrey(HWND list, int row) {
  RECT client, item{};
  GetClientRect(list, &client);
  // LVM_GETITEMRECT reads from left which part of the item is wanted before it fills the
  // rectangle. The label is the row's first cell, so the search below stays within the text of
  // that cell.
  item.left = LVIR_LABEL;
  // Without such a row the answer is false, the same as for a row that is not grey. It returns
  // here before a context or bitmap is made, so nothing is left to release.
  if (!SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item))) return false;
  HDC screen = GetDC(list);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // PRF_ERASEBKGND has the list paint its background too, so the pixels around the text do not
  // keep whatever the new bitmap held.
  SendMessageA(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  bool grey = false;
  for (LONG y = item.top; y < item.bottom && !grey; ++y) {
    // One pixel of exactly the system's grey is enough, and both loops stop at the first one
    // found.
    for (LONG x = item.left; x < item.right && !grey; ++x) grey = GetPixel(dc, x, y) == GetSysColor(COLOR_GRAYTEXT);
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(list, screen);
  return grey;
}

TEST_F(ResultsWindowTest, EachRunShowsTheSettingsItWasStartedWithAndALaunchWithoutChartIsGreyed) {
  AddAllFixtures();
  stats_.Write(
      run::kJournalFileName,
      run::JournalHeaderLine() +
          run::JournalLine(Launch("2008-01-14T21:09:00+01:00", "WAR-Torlan", "1280x1024", "4", "Customize...", "12")) +
          run::JournalLine(Launch("2008-01-18T09:00:00+01:00", "DM-Deck", "1024x768", "5", "3", "6")));
  Open();
  // Lines that do not say what they ran on: the last five columns, their machine, are unknown.
  std::vector<std::vector<std::string>> expected = {
      {"2008-01-18 09:00:00", "DM-Deck", "bot match", "", "", "no chart", "", "1024x768", "5", "3", "6"},
      {kSuspense, "VCTF-Suspense", "fly-through", "60.01", "3140", "52.32", "", "unknown", "unknown", "unknown",
       "unknown"},
      {kDeckLater, "DM-Deck", "bot match", "60.03", "2138", "35.62", "64.10", "unknown", "unknown", "unknown",
       "unknown"},
      {kDeckEarlier, "DM-Deck", "bot match", "60.02", "2467", "41.10", "78.40", "unknown", "unknown", "unknown",
       "unknown"},
      // The chart does not say its mode; the journal does.
      {kTorlan, "WAR-Torlan", "bot match", "60.00", "1725", "28.75", "42.00", "1280x1024", "4", "custom", "12"},
  };
  // The journalled run with a chart is the first of its series; the others are in none.
  for (auto& row : expected) {
    row.insert(row.end(), 5, "unknown");
    row.push_back(row[1] == "WAR-Torlan" ? "run 1" : "");
  }
  ASSERT_EQ(window().run_list_.Count(), static_cast<int>(expected.size()));
  for (int row = 0; row < window().run_list_.Count(); ++row) {
    ASSERT_EQ(window().run_list_.ColumnCount(), static_cast<int>(expected[row].size()));
    for (int column = 0; column < window().run_list_.ColumnCount(); ++column) {
      EXPECT_EQ(window().run_list_.CellText(row, column), expected[row][column])
          << "row " << row << ", column " << column;
    }
  }
  EXPECT_TRUE(RowDrawnGrey(window().run_list_.hwnd(), 0));
  EXPECT_FALSE(RowDrawnGrey(window().run_list_.hwnd(), 1));

  // Every journal field of the selected run, above what the reading found.
  SelectRows({kTorlan});
  const std::string details = window().report_.Content();
  EXPECT_EQ(details.rfind("Shown at its chart's time, 2008-01-14 21:10:05; launched 2008-01-14 21:09:00. Started "
                          "with launch time: 2008-01-14T21:09:00+01:00, version: 1.0, ",
                          0),
            0u)
      << details;
  EXPECT_NE(details.find("level detail: Customize..., "), std::string::npos) << details;
  EXPECT_NE(details.find("command line: UT3.exe WAR-Torlan?numplay=12 -seconds=60"), std::string::npos) << details;
  EXPECT_NE(details.find("\n4 runs read from " + stats_.dir() +
                         "\n1 run was started but its chart never came (greyed in the list)"),
            std::string::npos)
      << details;
  ASSERT_TRUE(window().chart_.chart());

  SelectRows({"2008-01-18 09:00:00"});
  EXPECT_FALSE(window().chart_.chart());
  EXPECT_EQ(window().chart_.message().rfind("The chart of this run never came", 0), 0u) << window().chart_.message();
  EXPECT_EQ(window().report_.Content().rfind("The chart of this run never came", 0), 0u);

  // Sorting by a setting: numbers by value, runs without settings last.
  window().SortBy(results::SettingColumn::kBots);
  ASSERT_TRUE(test_support::PumpUntil([&] { return !window().Sorting(); }));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"2008-01-18 09:00:00", kTorlan, kSuspense, kDeckLater, kDeckEarlier}));
  // A refresh finds the selected launch again by its journal line.
  window().Refresh();
  WaitForReading(window());
  EXPECT_EQ(window().run_list_.SelectedRows(), std::vector<int>{0});
}

TEST_F(ResultsWindowTest, RunsOfTheSameSettingsFormASeriesAndTwoSeriesAreCompared) {
  AddAllFixtures();
  stats_.Write(run::kJournalFileName,
               run::JournalHeaderLine() +
                   run::JournalLine(Launch("2008-01-14T21:09:00+01:00", "WAR-Torlan", "1280x1024", "4", "3", "12")) +
                   run::JournalLine(Launch("2008-01-15T20:30:00+01:00", "DM-Deck", "1024x768", "5", "3", "6")) +
                   run::JournalLine(Launch("2008-01-16T19:01:30+01:00", "DM-Deck", "1024x768", "5", "3", "6")));
  Open();
  ui::ListView& series = window().series_list_;
  ASSERT_EQ(series.Count(), 2);
  ASSERT_EQ(series.ColumnCount(), 17);
  // Lines that do not say what they ran on: their machine is unknown.
  // Newest first, as the run list: Deck's latest run is newer than Torlan's.
  const std::vector<std::vector<std::string>> expected = {
      {"DM-Deck", "bot match", "1024x768, texture 5, level detail 3, 6 bots, 60 s", "2", "38.36", "3.87", "10.10",
       "run it again: 2 runs so far, 3 are needed to judge the spread", "35.62", "41.10", "71.25", "", "unknown",
       "unknown", "unknown", "unknown", "unknown"},
      {"WAR-Torlan", "bot match", "1280x1024, texture 4, level detail 3, 12 bots, 60 s", "1", "28.75", "", "",
       "run it again: 1 run so far, 3 are needed to judge the spread", "28.75", "28.75", "42.00", "", "unknown",
       "unknown", "unknown", "unknown", "unknown"},
  };
  for (int row = 0; row < series.Count(); ++row) {
    for (int column = 0; column < series.ColumnCount(); ++column) {
      if (column == 11) continue;  // the slow tail is checked natively
      EXPECT_EQ(series.CellText(row, column), expected[row][column]) << "row " << row << ", column " << column;
    }
  }
  // The selected series' figures in full in the report, above what the reading found; its chart
  // and the comparison's are checked below.
  HWND list = series.hwnd();
  ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
  const std::string summary = window().report_.Content();
  EXPECT_EQ(summary.rfind("DM-Deck, bot match, 1024x768", 0), 0u) << summary;
  EXPECT_NE(summary.find("Each run's average (FPS): 41.10 35.62"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\n4 runs read from " + stats_.dir()), std::string::npos) << summary;
  EXPECT_TRUE(window().chart_.spread_chart());
  // Torlan, listed under Deck, began first: it is A.
  ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
  const std::string compared = window().report_.Content();
  EXPECT_EQ(compared.rfind("A: WAR-Torlan, ", 0), 0u) << compared;
  EXPECT_NE(compared.find("B ran 33.1 % faster than A; no interval can be given: each series needs at least 2 runs"),
            std::string::npos)
      << compared;
  ASSERT_TRUE(window().chart_.spread_chart());
  EXPECT_EQ(window().chart_.spread_chart()->words[1].rfind(
                "B ran 33.1 % faster than A; no interval can be given: each series needs at least 2 runs", 0),
            0u);
  EXPECT_EQ(window().chart_.spread_chart()->words.back(),
            "Verdict: can't tell yet: each series needs at least 2 runs.");

  // The series table exported as shown; the run list's export holds the settings and the launches
  // without a chart.
  test_support::TempFolder out;
  save_dialog_.answer = out.File("series.csv");
  SendMessageA(window().export_series_button_.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(save_dialog_.offered, std::vector<std::string>{"Frame-rate series.csv"});
  const std::vector<std::string> lines = test_support::CrlfLines(ReadBytes(out.File("series.csv")));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("Level,Mode,Settings,Runs,Mean FPS,", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("DM-Deck,bot match,\"1024x768, texture 5, level detail 3, 6 bots, 60 s\",2,38.36,3.87,", 0),
            0u)
      << lines[1];
}

// Three series: Torlan's one run, Deck's two runs 5.48 FPS apart, and three runs of equal averages
// (a standard deviation of 0), whose charts are the first Deck chart dumped three times.
// Listed newest first: the equal runs, Deck, Torlan.
class SeriesChartTest : public ResultsWindowTest {
 protected:
  void SetUp() override {
    AddAllFixtures();
    const std::string deck = ReadBytes(kFixtures + "\\DM-Deck-FPS-PC.log");
    const std::string first = deck.substr(0, deck.find("Dumping FPS chart at 2008.01.16"));
    std::string flat;
    for (const char* minute : {"01", "11", "21"}) {
      flat += "Dumping FPS chart at 2008.01.20-10." + std::string(minute) + first.substr(first.find(".07 using"));
    }
    stats_.Write("DM-Flat-FPS-PC.log", flat);
    std::string journal =
        run::JournalHeaderLine() +
        run::JournalLine(Launch("2008-01-14T21:09:00+01:00", "WAR-Torlan", "1280x1024", "4", "3", "12")) +
        run::JournalLine(Launch("2008-01-15T20:30:00+01:00", "DM-Deck", "1024x768", "5", "3", "6")) +
        run::JournalLine(Launch("2008-01-16T19:01:30+01:00", "DM-Deck", "1024x768", "5", "3", "6"));
    for (const char* minute : {"00", "10", "20"}) {
      journal += run::JournalLine(
          Launch(("2008-01-20T10:" + std::string(minute) + ":00+01:00").c_str(), "DM-Flat", "800x600", "1", "1", "6"));
    }
    stats_.Write(run::kJournalFileName, journal);
    Open();
    ASSERT_EQ(window().series_list_.Count(), 3);
  }

  void SelectSeries(const std::vector<int>& rows) {
    HWND list = window().series_list_.hwnd();
    // Clears the selection first, so that the given rows are all that is selected, as SelectRows
    // does for the run list.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    for (int row : rows) ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
  }
};

bool InsidePlot(int x, int y, const Box& plot) {
  // The edges count as inside, so a point or a band may touch the plot's border.
  return x >= plot.left && x <= plot.right && y >= plot.top && y <= plot.bottom;
}

TEST_F(SeriesChartTest, ASelectedSeriesIsDrawnAsOnePointPerRunAroundItsMeanWithItsSpread) {
  struct Case {
    const char* name;
    int row;
    std::vector<double> averages;  // oldest first
    bool band;
    std::string label;
    std::string advice;
  };
  const std::vector<Case> cases = {
      {"two runs apart",
       1,
       {41.10, 35.62},
       true,
       "2 runs, mean 38.36 FPS, SD 3.87 FPS (10.10 % of the mean)",
       "Run it again: 2 runs so far, 3 are needed to judge the spread."},
      {"one run",
       2,
       {28.75},
       false,
       "1 run, mean 28.75 FPS",
       "Run it again: 1 run so far, 3 are needed to judge the spread."},
      {"three equal runs",
       0,
       {41.10, 41.10, 41.10},
       false,
       "3 runs, mean 41.10 FPS, SD 0.00 FPS (0.00 % of the mean)",
       "Settled: the spread is 0.00 % of the mean."},
  };
  for (const Case& c : cases) {
    SelectSeries({c.row});
    ASSERT_TRUE(window().chart_.spread_chart()) << c.name;
    EXPECT_EQ(window().chart_.spread_chart()->series.front().averages, c.averages) << c.name;
    const SpreadGeometry geometry = window().chart_.SpreadLayout();
    const Box& plot = geometry.plot;
    ASSERT_GT(plot.Height(), 30) << c.name;
    ASSERT_EQ(geometry.points.size(), c.averages.size()) << c.name;
    ASSERT_EQ(geometry.spreads.size(), 1u) << c.name;
    const PlacedSpread& spread = geometry.spreads[0];
    for (std::size_t r = 0; r < geometry.points.size(); ++r) {
      const PlacedPoint& point = geometry.points[r];
      EXPECT_TRUE(InsidePlot(point.x, point.y, plot)) << c.name << ", run " << r;
      if (r > 0) {
        EXPECT_GT(point.x, geometry.points[r - 1].x) << c.name;
        // The faster run stands higher, the equal one as high.
        EXPECT_EQ(point.y<geometry.points[r - 1].y, c.averages[r]> c.averages[r - 1]) << c.name;
        EXPECT_EQ(point.y == geometry.points[r - 1].y, c.averages[r] == c.averages[r - 1]) << c.name;
      }
      // On the screen: the point in the series' colour.
      EXPECT_EQ(PixelOfChart({point.x, point.y}), kSeriesColors[0]) << c.name << ", run " << r;
    }
    EXPECT_TRUE(InsidePlot(spread.left, spread.band_top, plot) && InsidePlot(spread.right, spread.band_bottom, plot))
        << c.name;
    // Halfway between the mean line and the band's top edge, clear of the points: the band's colour;
    // no band where there is no spread to show.
    const POINT in_band{spread.left + 2, c.band ? (spread.band_top + spread.mean_y) / 2 : spread.mean_y - 5};
    if (c.band) {
      EXPECT_LT(spread.band_top + 4, spread.mean_y) << c.name;
      EXPECT_GT(spread.band_bottom - 4, spread.mean_y) << c.name;
      EXPECT_EQ(PixelOfChart(in_band), kBandColors[0]) << c.name;
    } else {
      EXPECT_EQ(spread.band_top, spread.mean_y) << c.name;
      EXPECT_EQ(spread.band_bottom, spread.mean_y) << c.name;
      EXPECT_NE(PixelOfChart(in_band), kBandColors[0]) << c.name;
    }
    EXPECT_EQ(PixelOfChart({spread.left + 2, spread.mean_y}), kSeriesColors[0]) << c.name;
    // The figures under the plot, the advice in words under them, all in the view.
    const PlacedText* label = FindText(geometry, c.label);
    const PlacedText* advice = FindText(geometry, c.advice);
    ASSERT_TRUE(label && advice) << c.name;
    EXPECT_GE(label->box.top, plot.bottom) << c.name;
    EXPECT_GE(advice->box.top, label->box.bottom) << c.name;
    RECT client;
    GetClientRect(window().chart_.hwnd(), &client);
    EXPECT_LE(advice->box.bottom, client.bottom) << c.name;
  }
}

TEST_F(SeriesChartTest, TwoSelectedSeriesAreDrawnSideBySideWithTheVerdictInWords) {
  SelectSeries({0, 1});
  ASSERT_TRUE(window().chart_.spread_chart());
  const SpreadChart& chart = *window().chart_.spread_chart();
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].legend.rfind("A: DM-Deck, bot match, 1024x768, texture 5", 0), 0u)
      << chart.series[0].legend;
  EXPECT_EQ(chart.series[1].legend.rfind("B: DM-Flat, bot match, 800x600, texture 1", 0), 0u) << chart.series[1].legend;
  ASSERT_EQ(chart.words.size(), 3u);
  EXPECT_EQ(chart.words[0], "B - A: +2.74 FPS");
  // B's two runs are alike: the interval has A's spread alone, with 2 runs' degrees of freedom.
  EXPECT_EQ(chart.words[1].rfind("B ran 7.4 % faster than A (95 % interval: ", 0), 0u) << chart.words[1];
  EXPECT_EQ(chart.words[2].rfind("Verdict: can't tell yet at a margin of 2 %: about ", 0), 0u) << chart.words[2];

  const SpreadGeometry geometry = window().chart_.SpreadLayout();
  ASSERT_EQ(geometry.points.size(), 5u);
  ASSERT_EQ(geometry.spreads.size(), 2u);
  const PlacedSpread& a = geometry.spreads[0];
  const PlacedSpread& b = geometry.spreads[1];
  EXPECT_LT(a.right, b.left);
  EXPECT_LT(b.mean_y, a.mean_y);  // B ran faster
  EXPECT_LT(a.band_top, a.mean_y);
  EXPECT_EQ(b.band_top, b.mean_y);
  for (const PlacedPoint& point : geometry.points) {
    const PlacedSpread& own = point.series == 0 ? a : b;
    EXPECT_TRUE(point.x > own.left && point.x < own.right) << point.series << ", run " << point.run;
    EXPECT_TRUE(InsidePlot(point.x, point.y, geometry.plot));
    EXPECT_EQ(PixelOfChart({point.x, point.y}), kSeriesColors[point.series]) << point.series << ", run " << point.run;
  }
  EXPECT_EQ(PixelOfChart({a.left + 2, (a.band_top + a.mean_y) / 2}), kBandColors[0]);
  EXPECT_EQ(PixelOfChart({b.left + 2, b.mean_y}), kSeriesColors[1]);
  // The legend's colours, and the verdict in the view.
  ASSERT_EQ(geometry.swatches.size(), 2u);
  for (std::size_t s = 0; s < 2; ++s) {
    const Box& swatch = geometry.swatches[s];
    EXPECT_EQ(PixelOfChart({(swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2}), kSeriesColors[s]);
  }
  const PlacedText* verdict = FindText(geometry, chart.words[2]);
  ASSERT_TRUE(verdict);
  RECT client;
  GetClientRect(window().chart_.hwnd(), &client);
  EXPECT_GE(verdict->box.top, geometry.plot.bottom);
  EXPECT_LE(verdict->box.bottom, client.bottom);
  // The difference's interval on its strip against the margin's band, as drawn.
  ASSERT_TRUE(geometry.difference);
  const PlacedDifference& d = *geometry.difference;
  EXPECT_GE(d.scale.top, geometry.plot.bottom);
  EXPECT_LE(d.scale.bottom, verdict->box.top);
  EXPECT_EQ(PixelOfChart({(d.band.left + d.zero_x) / 2, d.band.top + 1}), ColorOf(kMarginBandRgb));
  EXPECT_EQ(PixelOfChart({(d.low_x + d.high_x) / 2 + 4, d.y}), ColorOf(kIntervalRgb));
  EXPECT_EQ(PixelOfChart({d.zero_x, d.band.top + 1}), ColorOf(kIntervalRgb));

  SelectSeries({0, 1, 2});
  EXPECT_FALSE(window().chart_.spread_chart());
  EXPECT_EQ(window().chart_.message().rfind("3 series are selected.", 0), 0u) << window().chart_.message();
}

// The clipboard's Unicode text as another program pastes it.
std::optional<std::string> ClipboardText() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = platform::win32::Utf8(wide);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Each kind of selection the window reports, selected as a click selects it.
struct SharedSelection {
  const char* name;
  std::vector<std::string> runs;  // by their first cell
  std::vector<int> series;        // rows of the series list
  std::string offered;            // the file name the dialog offers
  std::string first_line;         // the report's first words
};

const std::vector<SharedSelection>& SharedSelections() {
  static const std::vector<SharedSelection> selections = {
      {"one run",
       {kDeckEarlier},
       {},
       "DM-Deck bot match 2008-01-15 203107",
       "DM-Deck, bot match, 2008-01-15 20:31:07: 41.10 FPS average"},
      {"two runs",
       {kDeckLater, kDeckEarlier},
       {},
       "DM-Deck bot match 2008-01-16 190244 compared",
       "A: DM-Deck, bot match, 2008-01-15 20:31:07: 41.10 FPS average"},
      {"one series", {}, {1}, "DM-Deck bot match 2008-01-16 190244 series", "DM-Deck, bot match, 1024x768"},
      {"two series", {}, {0, 1}, "DM-Deck bot match 2008-01-20 102107 series compared", "A: DM-Deck, bot match"},
  };
  return selections;
}

class ShareTest : public SeriesChartTest {
 protected:
  void Select(const SharedSelection& selection) {
    if (!selection.runs.empty()) SelectRows(selection.runs);
    if (!selection.series.empty()) SelectSeries(selection.series);
    ASSERT_TRUE(window().chart_.ShowsChart()) << selection.name;
  }
};

// The verdict of two series compared, in the same words wherever the window says it, and again at
// another margin once it is chosen.
TEST_F(ShareTest, TheVerdictIsTheSameInTheChartTheReportThePageAndTheCopy) {
  test_support::TempFolder out;
  SelectSeries({0, 1});
  for (const double margin : {2.0, 10.0}) {
    SCOPED_TRACE(margin);
    window().margin_.SetSelectedIndex(results::MarginChoiceIndex(margin));
    window().margin_.on_change();
    ASSERT_TRUE(window().chart_.spread_chart());
    const std::vector<std::string> words = window().chart_.spread_chart()->words;
    ASSERT_EQ(words.size(), 3u);
    EXPECT_NE(words[2].find(results::MarginText(margin)), std::string::npos) << words[2];
    const std::string report = window().report_.Content();
    for (const std::string& line : words) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;

    save_dialog_.answer = out.File("compared.html");
    SendMessageA(window().save_report_button_.hwnd(), BM_CLICK, 0, 0);
    const std::string html = ReadBytes(*save_dialog_.answer);
    for (const std::string& line : words) EXPECT_NE(html.find(text::HtmlText(line)), std::string::npos) << line;

    SendMessageA(window().copy_button_.hwnd(), BM_CLICK, 0, 0);
    const std::optional<std::string> copied = ClipboardText();
    ASSERT_TRUE(copied);
    for (const std::string& line : words) EXPECT_NE(copied->find(line + "\r\n"), std::string::npos) << line;
  }
  // At 10 % the interval (wide with 2 runs' degrees of freedom) is still not inside it, or clear of 0.
  EXPECT_EQ(window().chart_.spread_chart()->words[2].rfind("Verdict: can't tell yet at a margin of 10 %", 0), 0u);
  window().margin_.SetSelectedIndex(results::MarginChoiceIndex(results::kDefaultMarginPercent));
  window().margin_.on_change();
}

TEST_F(ShareTest, EachKindOfSelectionIsSavedAsAPageOfItsOwn) {
  test_support::TempFolder out;
  for (const SharedSelection& selection : SharedSelections()) {
    SCOPED_TRACE(selection.name);
    Select(selection);
    ASSERT_TRUE(window().save_report_button_.Enabled());
    save_dialog_.offered.clear();
    save_dialog_.answer = out.File(std::string(selection.name) + ".html");
    SendMessageA(window().save_report_button_.hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(save_dialog_.offered, std::vector<std::string>{selection.offered + ".html"});
    EXPECT_EQ(save_dialog_.kinds.back(), platform::SavedKind::kHtml);
    const std::string html = ReadBytes(*save_dialog_.answer);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    // In the page's heading or its first paragraph.
    EXPECT_NE(html.find(">" + selection.first_line), std::string::npos) << html.substr(0, 2000);
    EXPECT_EQ(html.find("<svg "), html.rfind("<svg "));
    EXPECT_NE(html.find("<svg "), std::string::npos);
    EXPECT_NE(html.find("<td>graphics adapter</td>"), std::string::npos);
    EXPECT_EQ(html.find("game path"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    // Nothing of its writing stays beside it.
    EXPECT_EQ(GetFileAttributesA((*save_dialog_.answer + ".partial").c_str()), INVALID_FILE_ATTRIBUTES);
  }
}

TEST_F(ShareTest, CopyPutsTheWordsAndTheSelectionsTableOnTheClipboard) {
  for (const SharedSelection& selection : SharedSelections()) {
    SCOPED_TRACE(selection.name);
    Select(selection);
    // Ctrl+C where the focus is, in either list.
    (selection.runs.empty() ? window().series_list_ : window().run_list_).Focus();
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PressKey('C');
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    const std::optional<std::string> text = ClipboardText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind(selection.first_line, 0), 0u) << *text;
    const std::string header =
        selection.runs.empty() ? "Level\tMode\tSettings\tRuns\tMean FPS" : "Date and time\tLevel\tMode\tSeconds";
    EXPECT_NE(text->find("\r\n\r\n" +
                         std::string(selection.runs.size() == 2 || selection.series.size() == 2
                                         ? (selection.runs.empty() ? "Series\t" : "Run\t")
                                         : "") +
                         header),
              std::string::npos)
        << *text;
    // The header and a line per run or series.
    const std::size_t table = text->find("\r\n\r\n") + 4;
    std::size_t lines = 0;
    for (std::size_t at = text->find("\r\n", table); at != std::string::npos; at = text->find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 1 + selection.runs.size() + selection.series.size());
  }
  // The copy button does the same.
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  SelectRows({kTorlan});
  SendMessageA(window().copy_button_.hwnd(), BM_CLICK, 0, 0);
  const std::optional<std::string> text = ClipboardText();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("WAR-Torlan, bot match, 2008-01-14 21:10:05: 28.75 FPS average\r\n", 0), 0u) << *text;
  EXPECT_NE(
      text->find("\r\n2008-01-14 21:10:05\tWAR-Torlan\tbot match\t60.00\t1725\t28.75\t42.00\t1280x1024\t4\t3\t12\t"),
      std::string::npos)
      << *text;
}

// The PNG read back with the system's decoder: rows from the top, three bytes a pixel.
platform::win32::Pixels DecodePng(const std::string& png) {
  platform::win32::Pixels pixels;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  UINT width = 0, height = 0;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                 reinterpret_cast<void**>(&factory))) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(png.data())),
                                             static_cast<DWORD>(png.size()))) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&width, &height)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                      WICBitmapPaletteTypeCustom))) {
    pixels.width = static_cast<int>(width);
    pixels.height = static_cast<int>(height);
    pixels.stride = (width * 3 + 3) / 4 * 4;
    pixels.bytes.resize(pixels.stride * height);
    if (FAILED(converter->CopyPixels(nullptr, static_cast<UINT>(pixels.stride), static_cast<UINT>(pixels.bytes.size()),
                                     pixels.bytes.data()))) {
      pixels = {};
    }
  }
  for (IUnknown* used : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory}) {
    if (used != nullptr) used->Release();
  }
  CoUninitialize();
  return pixels;
}

COLORREF PixelAt(const platform::win32::Pixels& pixels, int x, int y) {
  const unsigned char* at = pixels.bytes.data() + pixels.stride * y + x * 3;
  return RGB(at[2], at[1], at[0]);
}

// The chart view as the screen shows it, every pixel, as a picture's rows.
platform::win32::Pixels ViewAsDrawn(HWND view) {
  RECT client;
  GetClientRect(view, &client);
  platform::win32::Pixels pixels;
  pixels.width = client.right;
  pixels.height = client.bottom;
  pixels.stride = (static_cast<std::size_t>(pixels.width) * 3 + 3) / 4 * 4;
  pixels.bytes.resize(pixels.stride * pixels.height);
  HDC screen = GetDC(view);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageA(view, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  SelectObject(dc, old);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, pixels.width, -pixels.height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  if (GetDIBits(dc, bitmap, 0, pixels.height, pixels.bytes.data(), &info, DIB_RGB_COLORS) != pixels.height) {
    pixels = {};
  }
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(view, screen);
  return pixels;
}

// The pixels of `pixels` in a band of rows that are not the window's colour: what is drawn there.
int DrawnPixels(const platform::win32::Pixels& pixels, int top, int bottom) {
  int drawn = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < pixels.width; ++x) drawn += PixelAt(pixels, x, y) != GetSysColor(COLOR_WINDOW);
  }
  return drawn;
}

TEST_F(ShareTest, APictureIsTheChartAsDrawnAtTheWindowsSizeOrTwiceItWithItsCaptionUnder) {
  test_support::TempFolder out;
  // At the window's size, each kind of chart: every pixel as the view draws itself, then the
  // caption's band: a rule, and the headline, what differs and the machine as text.
  for (const SharedSelection& selection : SharedSelections()) {
    SCOPED_TRACE(selection.name);
    Select(selection);
    save_dialog_.answer = out.File(std::string(selection.name) + ".png");
    window().SavePicture(1);
    EXPECT_EQ(save_dialog_.offered.back(), selection.offered + ".png");
    EXPECT_EQ(save_dialog_.kinds.back(), platform::SavedKind::kPng);
    const platform::win32::Pixels saved = DecodePng(ReadBytes(*save_dialog_.answer));
    const platform::win32::Pixels shown = ViewAsDrawn(window().chart_.hwnd());
    ASSERT_GT(shown.width, 100);
    ASSERT_EQ(saved.width, shown.width);
    const std::size_t caption_lines = window().ShownReport()->caption.size();
    EXPECT_GE(caption_lines, 2u);
    // A line of text is at least 10 pixels high in any font the window uses.
    ASSERT_GE(saved.height, shown.height + 10 * static_cast<int>(caption_lines));
    int differ = 0;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) differ += PixelAt(saved, x, y) != PixelAt(shown, x, y);
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(PixelAt(saved, shown.width / 2, shown.height), ColorOf(kGridRgb));
    EXPECT_GT(DrawnPixels(saved, shown.height + 1, saved.height), 100 * static_cast<int>(caption_lines));
    // Its last rows are the margin under the text.
    EXPECT_EQ(DrawnPixels(saved, saved.height - 2, saved.height), 0);
  }
  SelectRows({kDeckLater, kDeckEarlier});
  RECT client;
  GetClientRect(window().chart_.hwnd(), &client);
  // Twice the size, laid out anew in a font twice as high, never stretched: each bar where that
  // layout puts it, the caption under the chart.
  save_dialog_.answer = out.File("sharp.png");
  SendMessageA(window().save_picture_button_.hwnd(), BM_CLICK, 0, 0);
  const platform::win32::Pixels sharp = DecodePng(ReadBytes(out.File("sharp.png")));
  ASSERT_EQ(sharp.width, 2 * client.right);
  ASSERT_GT(sharp.height, 2 * client.bottom + 20 * 2);
  EXPECT_EQ(PixelAt(sharp, client.right, 2 * client.bottom), ColorOf(kGridRgb));
  const ChartGeometry geometry = window().chart_.Geometry(2);
  ASSERT_FALSE(geometry.bars.empty());
  for (const PlacedBar& bar : geometry.bars) {
    if (bar.box.Height() < 2 || bar.box.Width() < 2) continue;
    const int x = (bar.box.left + bar.box.right) / 2, y = (bar.box.top + bar.box.bottom) / 2;
    EXPECT_EQ(PixelAt(sharp, x, y), kSeriesColors[bar.series]) << bar.group << "/" << bar.series;
  }
}

// A file that cannot be written or put in its place: the error box says so, and neither a
// half-written file nor the one written beside it first stays.
TEST_F(ShareTest, AFileThatCannotBeWrittenSaysSoAndLeavesNothingHalfWritten) {
  struct Case {
    const char* name;
    const char* file;
    bool folder_there;    // a folder of the file's name is in the way
    const char* message;  // before the path
    DWORD reason;         // the system's, after the path
    ui::FlatButton ResultsWindow::*button;
  };
  const Case cases[] = {
      {"report, no such folder", "no such folder\\report.html", false, "Unable to create ", ERROR_PATH_NOT_FOUND,
       &ResultsWindow::save_report_button_},
      {"report, a folder in the way", "report.html", true, "Unable to write ", ERROR_ACCESS_DENIED,
       &ResultsWindow::save_report_button_},
      {"picture, a folder in the way", "picture.png", true, "Unable to write ", ERROR_ACCESS_DENIED,
       &ResultsWindow::save_picture_button_},
  };
  SelectRows({kDeckEarlier});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempFolder out;
    const std::string path = out.File(c.file);
    if (c.folder_there) {
      ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    }
    save_dialog_.answer = path;
    test_support::ErrorBoxes boxes;
    SendMessageA((window().*c.button).hwnd(), BM_CLICK, 0, 0);
    ASSERT_TRUE(test_support::PumpUntil([&] { return !boxes.Texts().empty(); }));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 ui::ErrorBoxText(c.message + path + ". " + test_support::SystemWords(c.reason))});
    EXPECT_TRUE(IsWindow(window().hwnd()));
    const DWORD left = GetFileAttributesA(path.c_str());
    if (c.folder_there) {
      EXPECT_TRUE(left != INVALID_FILE_ATTRIBUTES && (left & FILE_ATTRIBUTE_DIRECTORY) != 0);
      RemoveDirectoryA(path.c_str());
    } else {
      EXPECT_EQ(left, INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_EQ(GetFileAttributesA((path + ".partial").c_str()), INVALID_FILE_ATTRIBUTES);
  }
}

// The letters the players' guide gives: Alt+P the report, Alt+I the picture, Alt+C the copy.
TEST_F(ShareTest, EachButtonAnswersItsAltKey) {
  test_support::TempFolder out;
  SelectRows({kDeckEarlier});
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  save_dialog_.answer = out.File("by key");
  test_support::PressAlt(window(), 'p');
  test_support::PressAlt(window(), 'i');
  EXPECT_EQ(save_dialog_.kinds,
            (std::vector<platform::SavedKind>{platform::SavedKind::kHtml, platform::SavedKind::kPng}));
  test_support::PressAlt(window(), 'c');
  const std::optional<std::string> text = ClipboardText();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("DM-Deck, bot match, 2008-01-15 20:31:07", 0), 0u) << *text;
}

TEST_F(ShareTest, NothingToShareWhileAMessageStandsInTheChartsPlace) {
  SelectRows({kDeckEarlier, kDeckLater, kTorlan});
  EXPECT_FALSE(window().chart_.ShowsChart());
  EXPECT_FALSE(window().save_report_button_.Enabled());
  EXPECT_FALSE(window().save_picture_button_.Enabled());
  EXPECT_FALSE(window().copy_button_.Enabled());
  SelectRows({kDeckEarlier});
  EXPECT_TRUE(window().save_report_button_.Enabled());
  EXPECT_TRUE(window().copy_button_.Enabled());
}

TEST_F(ResultsWindowTest, AClickOnAHeaderSortsByItsColumnAndTheNextReverses) {
  struct Case {
    int column;
    std::vector<std::string> ascending, descending;
  };
  const std::vector<Case> cases = {
      {0, {kTorlan, kDeckEarlier, kDeckLater, kSuspense}, {kSuspense, kDeckLater, kDeckEarlier, kTorlan}},
      // Equal levels and modes keep the order they had: newest first.
      {1, {kDeckLater, kDeckEarlier, kSuspense, kTorlan}, {kTorlan, kSuspense, kDeckLater, kDeckEarlier}},
      {2, {kDeckLater, kDeckEarlier, kSuspense, kTorlan}, {kTorlan, kSuspense, kDeckLater, kDeckEarlier}},
      {3, {kTorlan, kSuspense, kDeckEarlier, kDeckLater}, {kDeckLater, kDeckEarlier, kSuspense, kTorlan}},
      {4, {kTorlan, kDeckLater, kDeckEarlier, kSuspense}, {kSuspense, kDeckEarlier, kDeckLater, kTorlan}},
      {5, {kTorlan, kDeckLater, kDeckEarlier, kSuspense}, {kSuspense, kDeckEarlier, kDeckLater, kTorlan}},
      // A run without the share comes last both ways.
      {6, {kTorlan, kDeckLater, kDeckEarlier, kSuspense}, {kDeckEarlier, kDeckLater, kTorlan, kSuspense}},
  };
  AddAllFixtures();
  for (const Case& c : cases) {
    // Each case gets a new window, so the list starts newest first and the column is clicked for
    // the first time. For column 0 that first click already turns the order shown round, to oldest
    // first.
    Open();
    ClickHeader(c.column);
    EXPECT_EQ(Column(0), c.ascending) << "column " << c.column;
    ClickHeader(c.column);
    // Descending is not simply the ascending list turned round: for the level, the later Deck run
    // stays above the earlier one both ways, and for the share, Suspense stays at the bottom.
    EXPECT_EQ(Column(0), c.descending) << "column " << c.column;
    window_.reset();
  }
}

// A sort under way gives way to the next click; Esc stops it and the list stays as shown.
TEST_F(ResultsWindowTest, ASortGivesWayToTheNextClickAndEscStopsIt) {
  AddAllFixtures();
  Open();
  // Two clicks before either sort's news comes: the list ends in the second one's order.
  ClickHeader(1, false);
  // No message is pumped between the two clicks, so the news of the first sort cannot have been
  // handled before the second is asked for. By level the Suspense run would not be last, so the
  // order below tells the two sorts apart.
  ClickHeader(4, false);
  ASSERT_TRUE(test_support::PumpUntil([&] { return !window().Sorting(); }));
  const std::vector<std::string> by_frames = {kTorlan, kDeckLater, kDeckEarlier, kSuspense};
  EXPECT_EQ(Column(0), by_frames);

  // The order by level differs from the one by frames, so a list that still equals by_frames shows
  // that this sort was not applied.
  ClickHeader(1, false);
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(test_support::PumpUntil([&] { return !window().Sorting(); }));
  EXPECT_EQ(Column(0), by_frames);
  // The sort asked for is the one shown again: the next click on it reverses it.
  ClickHeader(4);
  // Frames descending. Had the stopped sort by level been remembered instead, a click on column 4
  // would have sorted it ascending again.
  EXPECT_EQ(Column(0), (std::vector<std::string>{kSuspense, kDeckEarlier, kDeckLater, kTorlan}));
}

TEST_F(ResultsWindowTest, SortingKeepsTheSelectedRunSelected) {
  AddAllFixtures();
  Open();
  SelectRows({kDeckEarlier});
  ClickHeader(4);
  ASSERT_EQ(window().run_list_.SelectedRows(), std::vector<int>{RowOf(kDeckEarlier)});
  // The chart has to follow the run through the sort too: its title still names the run that was
  // selected before.
  ASSERT_TRUE(window().chart_.chart());
  EXPECT_EQ(window().chart_.chart()->title_lines.front(), "DM-Deck, bot match, 2008-01-15 20:31:07: 41.10 FPS average");
}

TEST_F(ResultsWindowTest, TheSelectedRunIsDrawnAsOneBarPerBucket) {
  AddAllFixtures();
  Open();
  EXPECT_FALSE(window().chart_.chart());
  SelectRows({kDeckEarlier});
  ASSERT_TRUE(window().chart_.chart());
  const BarChart& chart = *window().chart_.chart();
  const std::vector<std::string> labels = {"0 - 5",   "5 - 10",  "10 - 15", "15 - 20", "20 - 25", "25 - 30", "30 - 35",
                                           "35 - 40", "40 - 45", "45 - 50", "50 - 55", "55 - 60", "60 - 999"};
  ASSERT_EQ(chart.groups.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(chart.groups[i].label, labels[i]);
  // Compared exactly: the figure read from the file and the literal 22.08 give the same double, as
  // nothing is computed from it on the way.
  EXPECT_EQ(chart.groups[8].values, std::vector<double>{22.08});  // the file's 40 - 45 line

  const ChartGeometry geometry = window().chart_.Geometry();
  ASSERT_EQ(geometry.bars.size(), labels.size());
  // The tallest bar is the 40 - 45 one, and the bars stand left to right in the file's order.
  for (std::size_t i = 0; i < geometry.bars.size(); ++i) {
    EXPECT_LE(geometry.bars[i].box.Height(), geometry.bars[8].box.Height()) << i;
    if (i > 0) {
      // In whole pixels this means that a bar begins at the right edge of the one before it or
      // beyond: neighbours may touch but not overlap.
      EXPECT_GT(geometry.bars[i].box.left, geometry.bars[i - 1].box.right - 1) << i;
    }
    EXPECT_EQ(geometry.bars[i].box.bottom, geometry.plot.bottom) << i;
  }
  // On the screen: the bar's colour inside it, the background in the gap beside it.
  const Box tallest = geometry.bars[8].box;
  // Makes sure that the points sampled below, one pixel under the bar's top and halfway down it,
  // are two separate places inside the bar.
  ASSERT_GT(tallest.Height(), 20);
  const LONG middle = (tallest.left + tallest.right) / 2;
  EXPECT_EQ(PixelOfChart({middle, (tallest.top + tallest.bottom) / 2}), kSeriesColors[0]);
  EXPECT_EQ(PixelOfChart({middle, tallest.top + 1}), kSeriesColors[0]);
  EXPECT_EQ(PixelOfChart({tallest.left - 2, tallest.top + 1}), GetSysColor(COLOR_WINDOW));
}

// A drawing that throws ends its paint all the same: the error box says why, the next paint draws
// the chart, and the failed one left no GDI object behind; nor does a picture that fails.
TEST_F(ResultsWindowTest, AChartWhoseDrawingFailsIsDrawnAtTheNextPaintAndLeaksNothing) {
  AddAllFixtures();
  Open();
  SelectRows({kDeckEarlier});
  ChartView& view = window().chart_;
  ASSERT_TRUE(view.chart());
  bool fail = false;
  int drawings = 0;
  view.while_drawing = [&] {
    ++drawings;
    if (std::exchange(fail, false)) throw platform::Error("The chart cannot be drawn");
  };
  const auto paint_now = [&] { RedrawWindow(view.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
  test_support::ErrorBoxes boxes;
  // A paint that fails, and the one after it.
  const auto fail_and_paint_again = [&](std::size_t box) {
    fail = true;
    paint_now();
    ASSERT_TRUE(test_support::PumpUntil([&] { return boxes.Texts().size() == box; }));
    EXPECT_EQ(boxes.Texts().back(), "The chart cannot be drawn.");
    EXPECT_FALSE(fail) << "the failing paint did not draw";
    const int drawn_before = drawings;
    paint_now();
    EXPECT_GT(drawings, drawn_before) << "the view did not paint again";
  };
  // What the first times make and keep (the screen's, the box's, the controls' as the box takes
  // the focus and gives it back) is no leak: a failure is repeated until one leaves the count as it
  // found it, which a failure that leaks every time never does.
  ASSERT_TRUE(test_support::GdiObjectCount().has_value()) << "the system does not count GDI objects";
  const auto leaves_the_count_as_it_was = [](const std::function<void(std::size_t)>& failure) {
    std::optional<DWORD> count = test_support::GdiObjectCount();
    for (std::size_t round = 1; round <= 5; ++round) {
      failure(round);
      const std::optional<DWORD> after = test_support::GdiObjectCount();
      if (after == count) return true;
      count = after;
    }
    return false;
  };
  EXPECT_TRUE(leaves_the_count_as_it_was(fail_and_paint_again)) << "every failed paint left GDI objects behind";
  // A picture twice the size that fails halfway, its caption measured: its DC, its bitmap and its
  // fonts go with it.
  const std::vector<std::string> caption{"A headline in bold", "Ran on a machine"};
  const auto fail_a_picture = [&](std::size_t) {
    fail = true;
    EXPECT_THROW(view.Picture(2, caption), platform::Error);
  };
  view.Picture(2, caption);
  EXPECT_TRUE(leaves_the_count_as_it_was(fail_a_picture)) << "every failed picture left GDI objects behind";
  RECT left_to_paint;
  EXPECT_FALSE(GetUpdateRect(view.hwnd(), &left_to_paint, FALSE));
  // On the screen, not only in a print of the view: the tallest bar in its colour.
  const Box tallest = view.Geometry().bars[8].box;
  const platform::win32::WindowDc screen(view.hwnd());
  EXPECT_EQ(GetPixel(screen.get(), (tallest.left + tallest.right) / 2, (tallest.top + tallest.bottom) / 2),
            kSeriesColors[0]);
  view.while_drawing = nullptr;
}

TEST_F(ResultsWindowTest, TwoSelectedRunsAreComparedOlderFirst) {
  AddAllFixtures();
  Open();
  SelectRows({kDeckLater, kDeckEarlier});
  ASSERT_TRUE(window().chart_.chart());
  const BarChart& chart = *window().chart_.chart();
  ASSERT_GE(chart.title_lines.size(), 3u);
  EXPECT_EQ(chart.title_lines[0], "A: DM-Deck, bot match, 2008-01-15 20:31:07: 41.10 FPS average");
  EXPECT_EQ(chart.title_lines[1], "B: DM-Deck, bot match, 2008-01-16 19:02:44: 35.62 FPS average");
  EXPECT_EQ(chart.title_lines[2], "B - A: -5.48 FPS average (-13.33 %); one run each: no interval can be given");
  ASSERT_EQ(chart.groups.size(), 13u);
  // 40 - 45: 22.08 % of A's time, 15.69 % of B's.
  EXPECT_EQ(chart.groups[8].values, (std::vector<double>{22.08, 15.69}));
  EXPECT_EQ(chart.groups[8].note, "-6.39");

  const ChartGeometry geometry = window().chart_.Geometry();
  ASSERT_EQ(geometry.bars.size(), 26u);
  const Box a = geometry.bars[16].box, b = geometry.bars[17].box;
  EXPECT_EQ(a.right, b.left);  // side by side
  EXPECT_GT(a.Height(), b.Height());
  EXPECT_EQ(PixelOfChart({(b.left + b.right) / 2, b.bottom - 2}), kSeriesColors[1]);

  SelectRows({kDeckLater, kDeckEarlier, kTorlan});
  EXPECT_FALSE(window().chart_.chart());
  EXPECT_NE(window().chart_.message().find("3 runs are selected"), std::string::npos);
}

TEST_F(ResultsWindowTest, TheKeyboardAloneSelectsRefreshesAndExports) {
  // The Deck file alone gives two runs, so Home followed by Down ends on the last row, 1.
  stats_.AddFixture("DM-Deck-FPS-PC.log");
  Open();
  ASSERT_TRUE(window().run_list_.HasFocus());
  PressKey(VK_HOME);
  PressKey(VK_DOWN);
  EXPECT_EQ(window().run_list_.SelectedRows(), std::vector<int>{1});
  ASSERT_TRUE(window().chart_.chart());
  EXPECT_EQ(window().chart_.chart()->title_lines.front(), RunTitle(window().RunAt(1)));

  stats_.AddFixture("WAR-Torlan-FPS-PC.log");
  // The new file was added while the window was open, so its run can appear only through this
  // refresh: two rows become three.
  test_support::PressAlt(window(), 'r');
  WaitForReading(window());
  EXPECT_EQ(window().run_list_.Count(), 3);
  test_support::TempFolder out;
  save_dialog_.answer = out.File("runs.csv");
  test_support::PressAlt(window(), 'e');
  ASSERT_TRUE(test_support::PumpUntil([&] { return !window().Exporting(); }));
  // A header and three runs. The refresh and the export were both asked for by an Alt key, and the
  // focus has to be back in, or still on, the list afterwards.
  EXPECT_EQ(test_support::CrlfLines(ReadBytes(out.File("runs.csv"))).size(), 4u);
  EXPECT_TRUE(window().run_list_.HasFocus());
}

TEST_F(ResultsWindowTest, ExportWritesTheListAsShown) {
  AddAllFixtures();
  Open();
  test_support::TempFolder out;
  save_dialog_.answer = out.File("runs.csv");
  ClickHeader(1);
  SendMessageA(window().export_button_.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(save_dialog_.offered, std::vector<std::string>{"Frame-rate charts.csv"});
  // Written on a thread of its own, while the window answers.
  ASSERT_TRUE(test_support::PumpUntil([&] { return !window().Exporting(); }));
  EXPECT_TRUE(window().export_button_.Enabled());

  const std::string bytes = ReadBytes(out.File("runs.csv"));
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const std::vector<std::string> lines = test_support::CrlfLines(bytes);
  ASSERT_EQ(lines.size(), 5u);  // a header and four runs
  EXPECT_EQ(lines[0],
            "Date and time,Level,Mode,Seconds,Frames,Average FPS,Time above 30 FPS (%),Resolution,Texture detail,"
            "Level detail,Bots,Graphics,Driver,Processor,System,Direct3D,Series");
  for (int row = 0; row < 4; ++row) {
    std::string shown;
    for (int column = 0; column < window().run_list_.ColumnCount(); ++column) {
      if (column > 0) shown += ',';
      shown += window().run_list_.CellText(row, column);
    }
    EXPECT_EQ(lines[row + 1], shown);
  }
  EXPECT_EQ(Column(1), (std::vector<std::string>{"DM-Deck", "DM-Deck", "VCTF-Suspense", "WAR-Torlan"}));
}

// Esc right after Export: whether the export stopped before writing or had written already, the
// report says what happened to the file.
TEST_F(ResultsWindowTest, EscStopsAnExportAndTheReportSaysWhatBecameOfTheFile) {
  AddAllFixtures();
  Open();
  test_support::TempFolder out;
  save_dialog_.answer = out.File("runs.csv");
  SendMessageA(window().export_button_.hwnd(), BM_CLICK, 0, 0);
  EXPECT_FALSE(window().export_button_.Enabled());  // one export at a time
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(test_support::PumpUntil([&] { return !window().Exporting(); }));
  // Either outcome is allowed, since Esc may come before or after the writing. What has to hold is
  // that the report says "stopped" exactly when there is no file.
  const bool said_stopped = window().report_.Content().find("was stopped; nothing was written") != std::string::npos;
  EXPECT_EQ(said_stopped, GetFileAttributesA(out.File("runs.csv").c_str()) == INVALID_FILE_ATTRIBUTES)
      << window().report_.Content();
  EXPECT_TRUE(window().export_button_.Enabled());
}

TEST_F(ResultsWindowTest, ACancelledExportWritesNothingAndAFailedOneSaysWhy) {
  AddAllFixtures();
  Open();
  test_support::TempFolder out;
  SendMessageA(window().export_button_.hwnd(), BM_CLICK, 0, 0);  // the dialog answers nothing
  EXPECT_EQ(save_dialog_.offered.size(), 1u);

  save_dialog_.answer = out.File("no such folder\\runs.csv");
  test_support::ErrorBoxes boxes;
  SendMessageA(window().export_button_.hwnd(), BM_CLICK, 0, 0);
  ASSERT_TRUE(test_support::PumpUntil([&] { return !boxes.Texts().empty(); }));
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{ui::ErrorBoxText("Unable to create " + out.File("no such folder\\runs.csv") +
                                                      ". " + test_support::SystemWords(ERROR_PATH_NOT_FOUND))});
  EXPECT_TRUE(IsWindow(window().hwnd()));
}

TEST_F(ResultsWindowTest, SaysWhyTheListIsEmpty) {
  struct Case {
    const char* name;
    std::vector<std::string> files;  // nullopt folder: not made at all
    bool make_folder;
    std::string message;  // after the folder's path
  };
  const std::vector<Case> cases = {
      {"no folder", {}, false, " does not exist."},
      {"empty folder", {}, true, " holds no frame-rate chart."},
      {"no chart file", {"Notes.txt"}, true, " holds no frame-rate chart."},
  };
  for (const Case& c : cases) {
    // Each case has a folder of its own, declared before the window, so the window is destroyed
    // before the folder is removed.
    StatsFolder stats;
    if (c.make_folder) stats.Create();
    for (const std::string& name : c.files) stats.AddFixture(name);
    folders_.documents = stats.documents();
    ResultsWindow window({folders_, charts_, save_dialog_, writer_});
    WaitForReading(window);
    // The missing folder and the empty one have different sentences, while a folder with just
    // Notes.txt counts as one without charts. The report and the chart's place show the same text.
    const std::string expected = "The statistics folder " + stats.dir() + c.message;
    EXPECT_EQ(window.run_list_.Count(), 0) << c.name;
    EXPECT_EQ(window.report_.Content(), expected) << c.name;
    EXPECT_EQ(window.chart_.message(), expected) << c.name;
    EXPECT_FALSE(window.export_button_.Enabled()) << c.name;
  }
}

TEST_F(ResultsWindowTest, ReportsEachChartThatCannotBeRead) {
  stats_.AddFixture("WAR-Torlan-FPS-PC.log");
  Open();
  // The file holds three charts, of which one can be read; the other two are reported and do not
  // hinder the first.
  EXPECT_EQ(Column(0), std::vector<std::string>{kTorlan});
  const std::string report = window().report_.Content();
  // The part up to the first line break is the summary, here in the singular; the charts that
  // could not be read follow on lines of their own.
  EXPECT_EQ(report.substr(0, report.find('\n')), "1 run read from " + stats_.dir());
  // The damaged bucket line of the second chart, and the third chart, cut short.
  EXPECT_NE(report.find("\nWAR-Torlan-FPS-PC.log, line 21: "), std::string::npos) << report;
  EXPECT_NE(report.find("\nWAR-Torlan-FPS-PC.log, line 31: "), std::string::npos) << report;
}

TEST_F(ResultsWindowTest, SaysSoWhenNoChartCouldBeRead) {
  const std::string torlan = ReadBytes(kFixtures + "\\WAR-Torlan-FPS-PC.log");
  stats_.Write("DM-Broken-FPS-PC.log", torlan.substr(torlan.find("Dumping FPS chart at 2008.01.14-21.30.00")));
  Open();
  EXPECT_EQ(window().run_list_.Count(), 0);
  const std::string expected = "No frame-rate chart could be read from the statistics folder " + stats_.dir() + ".";
  EXPECT_EQ(window().chart_.message(), expected);
  // The report opens with the same sentence as the chart's place and adds the reason for each
  // chart below it.
  EXPECT_EQ(window().report_.Content().substr(0, expected.size()), expected);
  EXPECT_NE(window().report_.Content().find("\nDM-Broken-FPS-PC.log, line 1: "), std::string::npos);
}

// A folder that exists but cannot be listed.
class UnlistableFolder : public platform::ChartFolder {
 public:
  std::optional<std::vector<std::string>> ListFiles(const std::string& folder) override {
    // The text has no full stop; the error box adds it, as the test below expects.
    throw platform::Error("Unable to list the folder " + folder);
  }
  std::unique_ptr<platform::ChartFileContent> Open(const std::string&, const std::string&) override {
    // An empty file. Since ListFiles throws, no name to open ever comes from this folder.
    return std::make_unique<platform::ChartBytes>("");
  }
};

TEST_F(ResultsWindowTest, AFolderThatCannotBeListedIsShownInTheErrorBoxAndTheWindowStays) {
  UnlistableFolder unlistable;
  folders_.documents = stats_.documents();
  // Declared before the window, because the reading that fails starts in the window's constructor.
  test_support::ErrorBoxes boxes;
  ResultsWindow window({folders_, unlistable, save_dialog_, writer_});
  ASSERT_TRUE(test_support::PumpUntil([&] { return !boxes.Texts().empty(); }));
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unable to list the folder " + stats_.dir() + "."});
  EXPECT_TRUE(IsWindowVisible(window.hwnd()));
  EXPECT_EQ(window.run_list_.Count(), 0);

  // Refresh works again after a failure: it reads once more, fails in the same way and brings a
  // second box, and Texts() keeps the first.
  SendMessageA(window.refresh_button_.hwnd(), BM_CLICK, 0, 0);
  ASSERT_TRUE(test_support::PumpUntil([&] { return boxes.Texts().size() == 2; }));
}

TEST_F(ResultsWindowTest, RefreshReadsNewChartsAndKeepsTheSelection) {
  stats_.AddFixture("DM-Deck-FPS-PC.log");
  Open();
  SelectRows({kDeckEarlier});
  stats_.AddFixture("VCTF-Suspense-FlyThrough-FPS-PC.log");
  // The click returns while the folder is still being read, so the state in between can be checked
  // below before the wait.
  SendMessageA(window().refresh_button_.hwnd(), BM_CLICK, 0, 0);
  EXPECT_TRUE(window().Reading());
  // The list read before stays until the new one is read.
  EXPECT_EQ(window().run_list_.Count(), 2);
  WaitForReading(window());
  EXPECT_EQ(Column(0), (std::vector<std::string>{kSuspense, kDeckLater, kDeckEarlier}));
  // The selected run was in row 1; the newer Suspense run comes in at the top and moves it to row
  // 2. The selection follows the run and not the row number.
  EXPECT_EQ(window().run_list_.SelectedRows(), std::vector<int>{2});
  ASSERT_TRUE(window().chart_.chart());
}

// The window's client area as the screen holds it now, read from the window's own surface.
std::vector<COLORREF> ScreenPixels(HWND window) { return test_support::Rendering::OnScreen(window).Pixels(); }

// Every paint the window and its controls asked for has been done.
bool PaintsDone(HWND window) {
  if (GetUpdateRect(window, nullptr, FALSE)) return false;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!PaintsDone(child)) return false;
  }
  return true;
}

void SetClientSize(HWND window, int width, int height) {
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The first row (in screen pixels, from the client area's top left corner) where the two differ.
std::optional<POINT> FirstDifference(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b, int width) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) return POINT{static_cast<LONG>(i % width), static_cast<LONG>(i / width)};
  }
  if (a.size() != b.size()) return POINT{0, 0};
  return std::nullopt;
}

// What the screen shows of the window, once every paint asked for is done, is what the window
// paints when it is painted afresh.
void ExpectTheScreenShowsAFreshPaint(HWND hwnd, const std::string& when) {
  ASSERT_TRUE(test_support::PumpUntil([&] { return PaintsDone(hwnd); })) << when;
  RECT client;
  GetClientRect(hwnd, &client);
  const std::vector<COLORREF> shown = ScreenPixels(hwnd);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ASSERT_TRUE(test_support::PumpUntil([&] { return PaintsDone(hwnd); })) << when;
  const std::vector<COLORREF> fresh = ScreenPixels(hwnd);
  const std::optional<POINT> differs = FirstDifference(shown, fresh, client.right);
  EXPECT_FALSE(differs) << when << ": the screen differs from a fresh paint at " << differs->x << "," << differs->y;
}

// After each resize, after a Refresh that brings a new run and as a series' panel comes and goes,
// what the screen shows is what the window paints when it is painted afresh: no row drawn twice or
// over another, none missing, nothing left where a control was.
// `count` bot matches of DM-Deck, a day apart from 2007-01-01 on, enough to scroll the list.
std::string ManyCharts(int count) {
  std::string charts;
  for (int i = 0; i < count; ++i) {
    char line[160];
    std::snprintf(line, sizeof line, "Dumping FPS chart at 2007.%02d.%02d-20.00.00 using build 3809 bot match\r\n",
                  1 + i / 28, 1 + i % 28);
    charts += line;
    for (int bucket = 0; bucket < 13; ++bucket) {
      std::snprintf(line, sizeof line, "Bucket: %2d - %2d  Time:  7.69  Frame:  7.69\r\n", bucket * 5,
                    bucket < 12 ? bucket * 5 + 5 : 999);
      charts += line;
    }
    std::snprintf(line, sizeof line,
                  "2467 frames collected over 60.02 seconds, disregarding 5.00 seconds for a %.2f FPS average\r\n",
                  30.0 + i * 0.25);
    charts += line;
  }
  return charts;
}

TEST_F(ResultsWindowTest, TheScreenShowsAFreshPaintAfterEveryResize) {
  stats_.Write("DM-Deck-FPS-PC.log", ManyCharts(40));
  Open();
  ASSERT_EQ(window().run_list_.Count(), 40);
  window().run_list_.Select({3});
  const HWND hwnd = window().hwnd();
  struct Size {
    int width, height;
  };
  // Shrinking, growing past the first size, and back to the least the window allows.
  static const Size kSizes[] = {{700, 480}, {1400, 900}, {560, 460}, {1100, 500}, {640, 800}};
  const auto check = [hwnd](const std::string& when) { ExpectTheScreenShowsAFreshPaint(hwnd, when); };

  for (std::size_t i = 0; i < std::size(kSizes); ++i) {
    SetClientSize(hwnd, window().metrics().Scale(kSizes[i].width), window().metrics().Scale(kSizes[i].height));
    check("size " + std::to_string(i));
  }
  stats_.AddFixture("VCTF-Suspense-FlyThrough-FPS-PC.log");
  window().Refresh();
  WaitForReading(window());
  EXPECT_EQ(window().run_list_.CellText(0, 0), kSuspense);
  check("after the Refresh");
  // A series' panel coming and going moves everything under it.
  window().progress_panel_.Show({.headline = "Series: Run 1 of 3, about 55 s left", .whole_text = "About 3 min left"});
  window().progress_panel_.SetVisible(true);
  RECT client;
  GetClientRect(hwnd, &client);
  SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));  // laid out again
  check("with the progress panel");
  window().progress_panel_.dismiss_button_.Click();
  check("after the panel's Dismiss");
}

RECT InParent(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

int Height(HWND control) {
  const RECT rect = InParent(control);
  return rect.bottom - rect.top;
}

// Shrunk as far as it goes, with the progress panel a series shows: every control whole in the
// window and clear of the others, the lists with rows to show, the chart's texts and plot inside it.
TEST_F(ResultsWindowTest, AtItsLeastSizeEveryControlIsWhole) {
  stats_.Write("DM-Deck-FPS-PC.log", ManyCharts(40));
  Open();
  window().progress_panel_.Show({.headline = "Series: Run 1 of 3, about 55 s left", .whole_text = "About 3 min left"});
  window().progress_panel_.SetVisible(true);
  window().run_list_.Select({0, 1});
  const HWND hwnd = window().hwnd();
  SetClientSize(hwnd, 1, 1);
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_GT(client.right, 1);
  std::vector<HWND> controls;
  for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) controls.push_back(child);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const RECT at = InParent(controls[i]);
    EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.right <= client.right && at.bottom <= client.bottom)
        << "control " << i << " at " << at.left << "," << at.top << "-" << at.right << "," << at.bottom;
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      RECT other = InParent(controls[j]), common;
      EXPECT_FALSE(IntersectRect(&common, &at, &other)) << "controls " << i << " and " << j;
    }
  }
  EXPECT_GE(ListView_GetCountPerPage(window().run_list_.hwnd()), 3);
  EXPECT_GE(ListView_GetCountPerPage(window().series_list_.hwnd()), 3);
  RECT view;
  GetClientRect(window().chart_.hwnd(), &view);
  const ChartGeometry geometry = window().chart_.Geometry();
  ASSERT_FALSE(geometry.texts.empty());
  for (const PlacedText& text : geometry.texts) {
    EXPECT_TRUE(text.box.top >= 0 && text.box.bottom <= view.bottom) << text.text;
  }
  EXPECT_GE(geometry.plot.Height(), 3 * window().metrics().text_height);
}

// The splitter under the report gives the lists the room the chart gives up; the chart keeps room
// for its texts however far it is dragged; the share chosen stays through a resize and a Refresh.
TEST_F(ResultsWindowTest, TheSplitterGivesTheListsRoomAndKeepsIt) {
  stats_.Write("DM-Deck-FPS-PC.log", ManyCharts(40));
  Open();
  const HWND hwnd = window().hwnd();
  const HWND list = window().run_list_.hwnd();
  const HWND chart = window().chart_.hwnd();
  auto splitter_y = [&] { return (InParent(window().report_.hwnd()).bottom + InParent(chart).top) / 2; };
  auto drag = [&](int by) {
    const int y = splitter_y();
    const int x = InParent(list).left + 100;
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + by / 2));
    SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + by));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y + by));
  };
  const HWND series = window().series_list_.hwnd();
  const int list_before = Height(list), lists_before = Height(list) + Height(series), chart_before = Height(chart);
  const int by = window().metrics().Scale(40);
  drag(by);
  EXPECT_EQ(Height(chart), chart_before - by);
  EXPECT_EQ(Height(list) + Height(series), lists_before + by);
  ExpectTheScreenShowsAFreshPaint(hwnd, "after a drag");
  EXPECT_GT(Height(list), list_before + by / 3);
  // The pointer going on after the mouse button was let go moves nothing.
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(100, splitter_y() + 50));
  EXPECT_EQ(Height(chart), chart_before - by);

  // The share stays: the lists and the chart grow in the same proportion with the window.
  const double share = double(Height(list)) / Height(chart);
  RECT client;
  GetClientRect(hwnd, &client);
  SetClientSize(hwnd, client.right, client.bottom * 3 / 2);
  EXPECT_NEAR(double(Height(list)) / Height(chart), share, 0.02);
  window().Refresh();
  WaitForReading(window());
  EXPECT_NEAR(double(Height(list)) / Height(chart), share, 0.02);

  // Dragged far either way, neither the chart nor the lists go below the room they need.
  const int least_chart = 14 * window().metrics().text_height;
  drag(10000);
  EXPECT_EQ(Height(chart), least_chart);
  drag(-10000);
  EXPECT_GE(ListView_GetCountPerPage(list), 3);
  EXPECT_GT(Height(chart), least_chart);
  ExpectTheScreenShowsAFreshPaint(hwnd, "after a drag up");
}

// A series of 19 runs a day apart: under its plot the runs' numbers, over their ticks as drawn, and
// the days they ran; each value that fits beside its dot. The series stands first, newest.
TEST_F(ResultsWindowTest, ASeriesOfManyRunsHasItsRunsNumberedAndDatedAlongItsAxis) {
  constexpr int kRuns = 19;
  stats_.AddFixture("WAR-Torlan-FPS-PC.log");
  stats_.Write("DM-Deck-FPS-PC.log", ManyCharts(kRuns));
  std::string journal = run::JournalHeaderLine() + run::JournalLine(Launch("2008-01-14T21:09:00+01:00", "WAR-Torlan",
                                                                           "1280x1024", "4", "3", "12"));
  for (int day = 1; day <= kRuns; ++day) {
    char time[32];
    std::snprintf(time, sizeof time, "2007-01-%02dT19:59:00+01:00", day);
    journal += run::JournalLine(Launch(time, "DM-Deck", "1024x768", "5", "3", "6"));
  }
  stats_.Write(run::kJournalFileName, journal);
  Open();
  ui::ListView& series = window().series_list_;
  ASSERT_EQ(series.Count(), 2);
  EXPECT_EQ(series.CellText(0, 0), "WAR-Torlan");  // its one run, in 2008, is the newest
  ListView_SetItemState(series.hwnd(), 1, LVIS_SELECTED, LVIS_SELECTED);
  ASSERT_TRUE(window().chart_.spread_chart());
  ASSERT_EQ(window().chart_.spread_chart()->series.front().averages.size(), std::size_t{kRuns});

  const SpreadGeometry geometry = window().chart_.SpreadLayout();
  ASSERT_EQ(geometry.points.size(), std::size_t{kRuns});
  ASSERT_GE(geometry.ticks.size(), 4u);
  RECT client;
  GetClientRect(window().chart_.hwnd(), &client);
  const auto under_plot = [&](const PlacedText& text) {
    return text.box.top >= geometry.plot.bottom && text.box.bottom <= client.bottom &&
           text.box.left >= geometry.plot.left && text.box.right <= client.right;
  };
  // The numbered runs, and the days, which here are the runs' numbers too (run n ran on the n-th):
  // each stands centred over its run's dot and tick, in the view.
  std::vector<int> numbers, days;
  for (const PlacedText& text : geometry.texts) {
    if (!under_plot(text) || text.text.empty() || !std::isdigit(static_cast<unsigned char>(text.text[0]))) continue;
    const bool day = text.text.size() > 4 && text.text.compare(text.text.size() - 4, 4, " Jan") == 0;
    if (!day && text.text.find_first_not_of("0123456789") != std::string::npos) continue;
    const int n = std::stoi(text.text);
    ASSERT_TRUE(n >= 1 && n <= kRuns) << text.text;
    const PlacedPoint& point = geometry.points[n - 1];
    EXPECT_EQ((text.box.left + text.box.right) / 2, point.x) << text.text;
    (day ? days : numbers).push_back(n);
    if (day) continue;
    EXPECT_EQ(PixelOfChart({point.x, geometry.plot.bottom + 1}), GetSysColor(COLOR_WINDOWTEXT)) << text.text;
  }
  ASSERT_GE(numbers.size(), 4u);
  EXPECT_EQ(numbers.front(), 1);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  ASSERT_GE(days.size(), 2u);
  EXPECT_EQ(days.front(), 1);
  for (int day : days) EXPECT_NE(std::find(numbers.begin(), numbers.end(), day), numbers.end()) << day;
  // Every run's value that is shown stands at its dot; the first run's has room.
  EXPECT_TRUE(FindText(geometry, "30.00"));
}

// Two runs of other levels and settings compared say so, naming each, in the chart and the report.
TEST_F(ResultsWindowTest, TwoRunsThatDifferSayWhatTheyDifferIn) {
  AddAllFixtures();
  stats_.Write(run::kJournalFileName,
               run::JournalHeaderLine() +
                   run::JournalLine(Launch("2008-01-14T21:09:00+01:00", "WAR-Torlan", "1280x1024", "4", "3", "12")) +
                   run::JournalLine(Launch("2008-01-15T20:30:00+01:00", "DM-Deck", "1024x768", "5", "3", "6")));
  Open();
  const std::string sentence =
      "These runs differ in the level, the bots, the resolution and the texture detail: the difference cannot be "
      "put down to one of them.";
  SelectRows({kDeckEarlier, kTorlan});
  ASSERT_TRUE(window().chart_.chart());
  const BarChart& chart = *window().chart_.chart();
  ASSERT_GE(chart.title_lines.size(), 4u);
  EXPECT_EQ(chart.title_lines[0].rfind("A: WAR-Torlan, ", 0), 0u) << chart.title_lines[0];
  EXPECT_EQ(chart.title_lines[2], sentence);
  EXPECT_EQ(chart.title_lines[3].rfind("B - A: ", 0), 0u) << chart.title_lines[3];
  // Held: the text found points into it.
  const ChartGeometry geometry = window().chart_.Geometry();
  const PlacedText* drawn = FindText(geometry, sentence);
  ASSERT_TRUE(drawn);
  EXPECT_LE(drawn->box.bottom, geometry.plot.top);
  const std::string report = window().report_.Content();
  EXPECT_EQ(report.rfind(sentence + "\nWhat differs: map: WAR-Torlan -> DM-Deck; bots: 12 -> 6; resolution: "
                                    "1280x1024 -> 1024x768; texture detail: 4 -> 5.",
                         0),
            0u)
      << report;

  // A run the journal does not know (the fly-through) against one it knows: the level and mode as
  // the charts tell them.
  SelectRows({kDeckEarlier, kSuspense});
  ASSERT_TRUE(window().chart_.chart());
  EXPECT_EQ(window().chart_.chart()->title_lines[2],
            "These runs differ in the level and the mode: the difference cannot be put down to one of them.");
}

}  // namespace
}  // namespace vantrel::results_app
