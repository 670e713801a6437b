// The whole statistics folder: which files are read, how their runs and problems are merged, and
// what the window says when there is nothing to list.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/error.h"
#include "results/chart_folder_reader.h"
#include "tests/results/fixtures.h"
#include "tests/results/printers.h"

namespace vantrel::results {
namespace {

using test::ReadFixture;

constexpr const char* kStats = "C:\\Users\\me\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Stats";

// A folder held in memory. A file of `unreadable` throws as the real one does when the game holds
// it open.
class FakeChartFolder : public platform::ChartFolder {
 public:
  bool exists = true;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> unreadable;  // name -> the user's message
  std::vector<std::string> reads;

  std::optional<std::vector<std::string>> ListFiles(const std::string& folder) override {
    EXPECT_EQ(folder, kStats);
    if (!exists) return std::nullopt;
    std::vector<std::string> names;
    // Backwards, as a listing in no useful order would give them.
    for (auto it = files.rbegin(); it != files.rend(); ++it) names.push_back(it->first);
    for (const auto& [name, message] : unreadable) names.push_back(name);
    return names;
  }

  std::string ReadFile(const std::string& folder, const std::string& name) override {
    EXPECT_EQ(folder, kStats);
    reads.push_back(name);
    if (const auto it = unreadable.find(name); it != unreadable.end()) throw Error(it->second);
    return files.at(name);
  }
};

TEST(ChartFileName, LogFilesNamingFpsOrAFlyThrough) {
  struct Case {
    const char* name;
    bool chart;
  };
  const Case cases[] = {
      {"DM-Deck-FPS-PC.log", true},       {"CTF-Coret-FlyThrough-FPS-PC.log", true},
      {"dm-deck-fps-pc.LOG", true},       {"VCTF-Suspense-FlyThrough.log", true},
      {"DM-Deck-FPS-PC.log.bak", false},  {"DM-Deck-FPS-PC.txt", false},
      {"Launch.log", false},              {"DM-Deck-Memory-PC.log", false},
      {".log", false},                    {"FPS.log", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsChartFileName(c.name), c.chart) << c.name;
}

TEST(ChartFolder, MergesTheChartFilesNewestFirstAndReportsTheRest) {
  FakeChartFolder folder;
  folder.files["DM-Deck-FPS-PC.log"] = ReadFixture("many_charts.log");
  folder.files["CTF-Coret-FlyThrough-FPS-PC.log"] = ReadFixture("flythrough_name.log");
  folder.files["DM-Sentinel-FPS-PC.log"] = ReadFixture("cut_short_at_end.log");
  folder.files["CTF-Reflection-FPS-PC.log"] = ReadFixture("damaged_bucket.log");
  folder.files["Launch.log"] = "not a chart";
  folder.files["notes.txt"] = "not a chart";
  folder.unreadable["DM-Arsenal-FPS-PC.log"] = "DM-Arsenal-FPS-PC.log is in use by another program.";

  const FolderCharts charts = ReadChartFolder(folder, kStats);
  EXPECT_TRUE(charts.folder_found);
  EXPECT_EQ(EmptyListMessage(charts, kStats), "");

  std::vector<std::string> read = folder.reads;
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, (std::vector<std::string>{"CTF-Coret-FlyThrough-FPS-PC.log", "CTF-Reflection-FPS-PC.log",
                                            "DM-Arsenal-FPS-PC.log", "DM-Deck-FPS-PC.log",
                                            "DM-Sentinel-FPS-PC.log"}));

  std::vector<std::string> runs;
  for (const BenchmarkRun& run : charts.list.runs) runs.push_back(TimestampText(run.time) + " " + run.level);
  EXPECT_EQ(runs, (std::vector<std::string>{
                      "2008-06-20 16:45:00 CTF-Coret",
                      "2008-05-01 10:10:00 CTF-Reflection",
                      "2008-05-01 10:00:00 CTF-Reflection",
                      "2008-04-01 12:00:00 DM-Sentinel",
                      "2008-03-12 09:20:01 DM-Deck",
                      "2008-03-12 09:15:30 DM-Deck",
                      "2008-03-11 23:59:59 DM-Deck",
                      "2008-03-10 21:00:00 DM-Deck",
                  }));

  std::vector<std::string> problems;
  for (const Problem& problem : charts.list.problems) problems.push_back(ProblemText(problem));
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "CTF-Reflection-FPS-PC.log, line 20: a bucket line cannot be read: "
                          "\"Bucket: 15 - 20  Time:  x.20  Frame:  3.20\"",
                          "DM-Arsenal-FPS-PC.log: DM-Arsenal-FPS-PC.log is in use by another program.",
                          "DM-Sentinel-FPS-PC.log, line 16: the chart is cut short: no summary line before the "
                          "end of the file",
                      }));
}

TEST(ChartFolder, MergeGivesTheSameListInWhateverOrderTheFilesCome) {
  const std::string deck = ReadFixture("many_charts.log");
  const std::string sentinel = ReadFixture("cut_short_by_next.log");
  const std::string heatray = ReadFixture("twelve_buckets.log");
  const std::vector<ChartFileBytes> files = {
      {"DM-Deck-FPS-PC.log", deck}, {"DM-Sentinel-FPS-PC.log", sentinel}, {"DM-Heatray-FPS-PC.log", heatray}};
  const std::vector<ChartFileBytes> reversed(files.rbegin(), files.rend());
  const ChartList a = MergeChartFiles(files);
  const ChartList b = MergeChartFiles(reversed);
  ASSERT_EQ(a.runs.size(), 6u);
  ASSERT_EQ(b.runs.size(), a.runs.size());
  for (std::size_t i = 0; i < a.runs.size(); ++i) {
    EXPECT_EQ(a.runs[i].file, b.runs[i].file) << i;
    EXPECT_EQ(a.runs[i].line, b.runs[i].line) << i;
  }
  ASSERT_EQ(a.problems.size(), 2u);
  ASSERT_EQ(b.problems.size(), 2u);
  for (std::size_t i = 0; i < a.problems.size(); ++i) EXPECT_EQ(ProblemText(a.problems[i]), ProblemText(b.problems[i]));
}

TEST(ChartFolder, MessageInPlaceOfAnEmptyList) {
  struct Case {
    const char* what;
    bool exists;
    std::map<std::string, std::string> files;
    std::string message;
  };
  const std::string stats = kStats;
  const Case cases[] = {
      {"no folder", false, {}, "The statistics folder " + stats + " does not exist."},
      {"an empty folder", true, {}, "The statistics folder " + stats + " holds no frame-rate chart."},
      {"no chart file", true, {{"Launch.log", "x"}}, "The statistics folder " + stats + " holds no frame-rate chart."},
      {"chart files without a chart", true, {{"DM-Deck-FPS-PC.log", ""}},
       "No frame-rate chart could be read from the statistics folder " + stats + "."},
      {"only damaged charts", true, {{"DM-Deck-FPS-PC.log", ReadFixture("nul_filled.log").substr(0, 300)}},
       "No frame-rate chart could be read from the statistics folder " + stats + "."},
      {"a chart", true, {{"DM-Deck-FPS-PC.log", ReadFixture("old_summary.log")}}, ""},
  };
  for (const Case& c : cases) {
    FakeChartFolder folder;
    folder.exists = c.exists;
    folder.files = c.files;
    const FolderCharts charts = ReadChartFolder(folder, kStats);
    EXPECT_EQ(charts.folder_found, c.exists) << c.what;
    EXPECT_EQ(EmptyListMessage(charts, kStats), c.message) << c.what;
  }
}

}  // namespace
}  // namespace vantrel::results
