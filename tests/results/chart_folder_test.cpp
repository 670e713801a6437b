// The whole statistics folder: which files are read, how their runs and problems are merged, and
// what the window says when there is nothing to list.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/error.h"
#include "results/chart_folder_reader.h"
#include "results/folder_reading.h"
#include "tests/results/fixtures.h"
#include "tests/results/printers.h"

namespace vantrel::results {
namespace {

// FakeChartFolder expects exactly this path in its calls, so a reader that altered the folder name
// would fail the tests.
constexpr const char* kStats = "C:\\Users\\me\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Stats";

// A folder held in memory. A file of `unreadable` throws as the real one does when the game holds
// it open.
class FakeChartFolder : public platform::ChartFolder {
 public:
  // When false, ListFiles gives nullopt, which is a different answer from an empty list: the first
  // means no folder, the second a folder without files.
  bool exists = true;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> unreadable;  // name -> the user's message
  // Names in the order they were opened, those whose opening threw included.
  std::vector<std::string> reads;

  // The names come from three maps: `files` backwards, then `unreadable`, then `generated`. A name
  // kept in two of them is listed twice, so a test that moves a file from one map to another has
  // to erase the old entry.
  std::optional<std::vector<std::string>> ListFiles(const std::string& folder) override {
    EXPECT_EQ(folder, kStats);
    if (!exists) return std::nullopt;
    std::vector<std::string> names;
    // Backwards, as a listing in no useful order would give them.
    for (auto it = files.rbegin(); it != files.rend(); ++it) names.push_back(it->first);
    for (const auto& [name, message] : unreadable) names.push_back(name);
    for (const auto& [name, content] : generated) names.push_back(name);
    return names;
  }

  // The name is recorded before anything can throw. `unreadable` wins over `generated`, and
  // `generated` over `files`; a name in none of them makes at() throw.
  std::unique_ptr<platform::ChartFileContent> Open(const std::string& folder, const std::string& name) override {
    EXPECT_EQ(folder, kStats);
    reads.push_back(name);
    if (const auto it = unreadable.find(name); it != unreadable.end()) throw platform::Error(it->second);
    // The content is moved out and the map keeps a null pointer, so a generated file can be opened
    // once. A test that reads a folder twice needs a new one for the second reading.
    if (const auto it = generated.find(name); it != generated.end()) return std::move(it->second);
    return std::make_unique<platform::ChartBytes>(files.at(name));
  }

  // Files made up piece by piece as they are read, never whole in memory.
  std::map<std::string, std::unique_ptr<platform::ChartFileContent>> generated;
};

// `size` bytes of `pattern` repeated, given out as they are read. After `fail_after` bytes it
// throws what `fail` throws; `on_read` runs after every read.
class Generated : public platform::ChartFileContent {
 public:
  Generated(std::string pattern, std::uint64_t size) : pattern_(std::move(pattern)), left_(size) {}
  // The position carries over from read to read, so the pattern runs on without a seam: "abc" read
  // four bytes at a time gives "abca", then "bcab". At the end the count is 0.
  std::size_t Read(char* into, std::size_t size) override {
    // The failure is checked before anything is given out, so it strikes at the first read that
    // begins at or past `fail_after`. The read that crosses the mark still succeeds.
    if (fail && given_ >= fail_after) fail();
    // The smaller value is taken in 64 bits and cast afterwards. Casting `left_` first would cut 1
    // << 40 to 0 where size_t has 32 bits.
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(size, left_));
    for (std::size_t i = 0; i < count; ++i) into[i] = pattern_[(given_ + i) % pattern_.size()];
    given_ += count;
    left_ -= count;
    // The counters are already updated here, and the call is made for the final read of 0 bytes
    // too.
    if (on_read) on_read();
    return count;
  }

  // Left empty, it means the file never fails, whatever `fail_after` holds.
  std::function<void()> fail;
  std::uint64_t fail_after = 0;
  std::function<void()> on_read;

 private:
  std::string pattern_;
  std::uint64_t left_;
  std::uint64_t given_ = 0;
};

// The extension has to be the very end of the name, in any letter case, so
// "DM-Deck-FPS-PC.log.bak" is refused although it contains everything else. A .log name also needs
// FPS or FlyThrough in it: "FPS.log" passes and "Launch.log" does not.
TEST(ChartFileName, LogFilesNamingFpsOrAFlyThrough) {
  struct Case {
    const char* name;
    bool chart;
  };
  const Case cases[] = {
      {"DM-Deck-FPS-PC.log", true},
      {"CTF-Coret-FlyThrough-FPS-PC.log", true},
      {"dm-deck-fps-pc.LOG", true},
      {"VCTF-Suspense-FlyThrough.log", true},
      {"DM-Deck-FPS-PC.log.bak", false},
      {"DM-Deck-FPS-PC.txt", false},
      {"Launch.log", false},
      {"DM-Deck-Memory-PC.log", false},
      {".log", false},
      {"FPS.log", true},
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
                                            "DM-Arsenal-FPS-PC.log", "DM-Deck-FPS-PC.log", "DM-Sentinel-FPS-PC.log"}));

  std::vector<std::string> runs;
  for (const BenchmarkRun& run : charts.list.runs) runs.push_back(text::TimestampText(run.time) + " " + run.level);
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
  // The same three files in the opposite order; the merge has to sort by what it finds in them,
  // not by their place in the input.
  const std::vector<ChartFileBytes> reversed(files.rbegin(), files.rend());
  const ChartList a = MergeChartFiles(files);
  const ChartList b = MergeChartFiles(reversed);
  ASSERT_EQ(a.runs.size(), 6u);
  // The sizes are asserted first because the loop indexes both lists with the same i.
  ASSERT_EQ(b.runs.size(), a.runs.size());
  for (std::size_t i = 0; i < a.runs.size(); ++i) {
    // File and line together name one run, so comparing them is enough to show that both lists
    // hold the same runs in the same order.
    EXPECT_EQ(a.runs[i].file, b.runs[i].file) << i;
    EXPECT_EQ(a.runs[i].line, b.runs[i].line) << i;
  }
  ASSERT_EQ(a.problems.size(), 2u);
  ASSERT_EQ(b.problems.size(), 2u);
  for (std::size_t i = 0; i < a.problems.size(); ++i) EXPECT_EQ(ProblemText(a.problems[i]), ProblemText(b.problems[i]));
}

// An empty message means there are runs to show. The others keep three states apart: no folder, a
// folder where no name is a chart file's, and chart files that gave no run. Launch.log alone
// counts as the second, an empty DM-Deck-FPS-PC.log as the third.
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
      {"chart files without a chart",
       true,
       {{"DM-Deck-FPS-PC.log", ""}},
       "No frame-rate chart could be read from the statistics folder " + stats + "."},
      {"only damaged charts",
       true,
       {{"DM-Deck-FPS-PC.log", ReadFixture("nul_filled.log").substr(0, 300)}},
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

// Hostile folders: what the reading keeps stays bounded by the runs it finds, whatever the files'
// sizes, and one file that cannot be read whole leaves the others listed.
TEST(ChartFolder, AFloodOfChartHeadersOrAFileOfZerosKeepsLittle) {
  const std::string header = "Dumping FPS chart at 2008.01.15-20.31.07\r\n";
  // The header is 42 bytes long, so the flood is 400000 * 42 = 16800000 bytes. Being a whole
  // multiple, it ends on a complete header, and the count of charts below is exact.
  const std::uint64_t flood_charts = 400000, kFlood = flood_charts * header.size();
  FakeChartFolder folder;
  folder.files["DM-Deck-FPS-PC.log"] = ReadFixture("many_charts.log");
  folder.generated["DM-Flood-FPS-PC.log"] = std::make_unique<Generated>(header, kFlood);
  // There is no line end in these 16 MiB, so a reader that gathered whole lines would hold the
  // entire file. The file after it has line ends, but its lines are 4000 zeros long.
  folder.generated["DM-Zeros-FPS-PC.log"] = std::make_unique<Generated>(std::string(1, '\0'), 16ull << 20);
  folder.generated["DM-Zero-Lines-FPS-PC.log"] =
      std::make_unique<Generated>(std::string(4000, '\0') + "\n", 16ull << 20);

  const FolderCharts charts = ReadChartFolder(folder, kStats);
  EXPECT_EQ(charts.list.runs.size(), 4u);  // DM-Deck's
  // The longest line held stays within the limit although one file is a single line of 16 MiB.
  EXPECT_LE(charts.largest_held_line, kLongestLine);
  // The runs, the first problems of each file and the lines of the reading: far less than the
  // bytes read.
  EXPECT_LT(HeldBytes(charts.list), 64u * 1024) << HeldBytes(charts.list);

  std::map<std::string, std::size_t> problems;
  for (const Problem& problem : charts.list.problems) ++problems[problem.file];
  // Every header in the flood starts a chart that never gets its summary, so there are 400000
  // problems. The list keeps the first kMostProblemsPerFile of them.
  EXPECT_EQ(problems["DM-Flood-FPS-PC.log"], kMostProblemsPerFile);
  EXPECT_EQ(problems["DM-Zeros-FPS-PC.log"], 1u);  // no chart in it
  ASSERT_EQ(charts.list.left_out.size(), 1u);
  EXPECT_EQ(charts.list.left_out[0].file, "DM-Flood-FPS-PC.log");
  // What is not kept is still counted: kept and left out together make up the 400000.
  EXPECT_EQ(charts.list.left_out[0].count, flood_charts - kMostProblemsPerFile);
}

TEST(ChartFolder, AFileThatMemoryRunsOutOnIsReportedInWordsAndTheRestIsListed) {
  FakeChartFolder folder;
  folder.files["DM-Deck-FPS-PC.log"] = ReadFixture("many_charts.log");
  auto huge = std::make_unique<Generated>(ReadFixture("old_summary.log"), 10ull << 20);
  huge->fail = [] { throw std::bad_alloc(); };
  // The file repeats a good chart, so by 1 MiB many complete runs have been read. They have to be
  // dropped again when the failure comes.
  huge->fail_after = 1 << 20;  // after some of its runs were read
  folder.generated["CTF-Huge-FPS-PC.log"] = std::move(huge);
  auto broken = std::make_unique<Generated>(ReadFixture("old_summary.log"), 1 << 20);
  // An Error brings its own text and is shown behind the file name. For bad_alloc there is no such
  // text, so the reading words the message itself and names the file in it.
  broken->fail = [] { throw platform::Error("Unable to read CTF-Broken-FPS-PC.log"); };
  broken->fail_after = 1 << 16;
  folder.generated["CTF-Broken-FPS-PC.log"] = std::move(broken);

  const FolderCharts charts = ReadChartFolder(folder, kStats);
  std::vector<std::string> problems;
  for (const Problem& problem : charts.list.problems) problems.push_back(ProblemText(problem));
  EXPECT_EQ(problems, (std::vector<std::string>{"CTF-Broken-FPS-PC.log: Unable to read CTF-Broken-FPS-PC.log",
                                                "Out of memory while reading CTF-Huge-FPS-PC.log"}));
  // None of the runs read before the failure: the file is not shown as if that were all of it.
  ASSERT_EQ(charts.list.runs.size(), 4u);
  // Both failing files had given good runs by then, so a run under another name would be a
  // leftover of a partly read file.
  for (const BenchmarkRun& run : charts.list.runs) EXPECT_EQ(run.file, "DM-Deck-FPS-PC.log");
}

TEST(ChartFolder, ACancelledReadingStopsAfterThePieceInHand) {
  FakeChartFolder folder;
  // The reading and the test share this object: the test sets `cancel` in it, and the reading
  // keeps its counts there.
  ReadingProgress progress;
  // At 1 << 40 bytes the file would not end within a test, so the reading can return only by
  // obeying the cancel.
  auto endless = std::make_unique<Generated>(ReadFixture("old_summary.log"), 1ull << 40);
  int reads = 0, reads_after_cancel = 0;
  endless->on_read = [&] {
    // Checked before the third read sets the flag, so that read is not counted against the
    // reading; a fourth would be.
    if (progress.cancel) ++reads_after_cancel;
    if (++reads == 3) progress.cancel = true;
  };
  folder.generated["A-FPS-PC.log"] = std::move(endless);
  folder.files["B-FPS-PC.log"] = ReadFixture("old_summary.log");

  const FolderCharts charts = ReadChartFolder(folder, kStats, &progress);
  EXPECT_TRUE(charts.cancelled);
  EXPECT_EQ(reads_after_cancel, 0);
  // The folder lists B before A, as `files` come before `generated`, yet A is opened first. B is
  // never opened once the reading is cancelled.
  EXPECT_EQ(folder.reads, std::vector<std::string>{"A-FPS-PC.log"});
  EXPECT_EQ(progress.files, 2u);
  // A was broken off, so it does not count as read, while `files` above already holds both chart
  // files found.
  EXPECT_EQ(progress.files_read, 0u);
  // Three reads of one full piece each were made before the cancel took effect.
  EXPECT_EQ(progress.bytes_read, 3 * kPieceSize);
}

// The reading on its own thread: its result is handed over once it says so, what it threw is
// thrown where the result is taken, and dropping it stops it even in an endless file.
TEST(FolderReading, HandsOverTheResultOnceDoneAndStopsWhenDropped) {
  std::mutex mutex;
  std::condition_variable changed;
  int done = 0;
  // This runs on the reading's thread, so the counter is changed under the mutex that wait_done
  // holds while checking it.
  const auto on_done = [&] {
    const std::lock_guard lock(mutex);
    ++done;
    changed.notify_all();
  };
  // The count runs on over the whole test: 1 for the first reading, 2 for the second. As the
  // condition looks at the counter, news that arrives before the wait begins is not missed.
  const auto wait_done = [&](int count) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return done >= count; });
  };

  FakeChartFolder folder;
  folder.files["DM-Deck-FPS-PC.log"] = ReadFixture("many_charts.log");
  {
    // The inner block ends the reading while `folder`, which it works on, still exists. The
    // readings below are scoped in the same way.
    FolderReading reading(folder, kStats, on_done);
    wait_done(1);
    ASSERT_TRUE(reading.Done());
    EXPECT_EQ(reading.Take().list.runs.size(), 4u);
  }

  class Unlistable : public FakeChartFolder {
   public:
    // The error is thrown on the reading's thread. It has to be held there and reach this thread
    // through Take(); leaving the thread, it would end the program.
    std::optional<std::vector<std::string>> ListFiles(const std::string& path) override {
      throw platform::Error("Unable to list the folder " + path);
    }
  } unlistable;
  {
    FolderReading reading(unlistable, kStats, on_done);
    // The news comes after a failure too, so whoever waits for it is not left waiting.
    wait_done(2);
    EXPECT_THROW(reading.Take(), platform::Error);
  }

  FakeChartFolder endless;
  endless.generated["A-FPS-PC.log"] = std::make_unique<Generated>(ReadFixture("old_summary.log"), 1ull << 40);
  {
    FolderReading reading(endless, kStats, on_done);
    while (reading.progress().bytes_read == 0) std::this_thread::yield();
  }  // returns: the reading stopped
  // Still 2: the dropped reading gave no news.
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace vantrel::results

namespace vantrel::results {
namespace {

run::JournalRecord Launch(const char* time, const char* map) {
  run::JournalRecord record;
  record.launch_time = time;
  record.map = map;
  record.mode = "bot match";
  record.seconds = "60";
  record.resolution = "1024x768";
  return record;
}

TEST(ChartFolder, ReadsTheRunJournalBesideTheChartsAndJoinsIt) {
  FakeChartFolder folder;
  folder.files["DM-Deck-FPS-PC.log"] = ReadFixture("many_charts.log");
  // The file name in another letter case, as Windows may list it; a damaged line between records.
  folder.files["vantrel RUNS.csv"] =
      run::JournalHeaderLine() + run::JournalLine(Launch("2008-03-10T20:59:00+01:00", "DM-Deck")) +
      "\"never closed\r\n" + run::JournalLine(Launch("2008-03-13T08:00:00+01:00", "DM-Deck"));
  const FolderCharts charts = ReadChartFolder(folder, kStats);
  ASSERT_EQ(charts.list.runs.size(), 4u);
  ASSERT_TRUE(charts.journal);
  ASSERT_EQ(charts.journal->entries.size(), 2u);
  // Newest first: the oldest chart, 2008-03-10 21:00:00, is the first launch's.
  EXPECT_EQ(charts.join.entry_of_run,
            (std::vector<std::optional<std::size_t>>{std::nullopt, std::nullopt, std::nullopt, 0}));
  EXPECT_EQ(charts.join.entries_without_chart, std::vector<std::size_t>{1});
  ASSERT_EQ(charts.list.problems.size(), 1u);
  EXPECT_EQ(charts.list.problems[0].file, run::kJournalFileName);
  EXPECT_EQ(charts.list.problems[0].line, 3u);
}

TEST(ChartFolder, AJournalThatCannotBeReadIsReportedAndTheRunsAreListedWithoutIt) {
  FakeChartFolder folder;
  folder.files["DM-Deck-FPS-PC.log"] = ReadFixture("many_charts.log");
  folder.unreadable[run::kJournalFileName] = "Vantrel runs.csv is in use by another program.";
  const FolderCharts charts = ReadChartFolder(folder, kStats);
  EXPECT_EQ(charts.list.runs.size(), 4u);
  EXPECT_FALSE(charts.journal);
  std::vector<std::string> problems;
  for (const Problem& problem : charts.list.problems) problems.push_back(ProblemText(problem));
  EXPECT_EQ(problems, std::vector<std::string>{"Vantrel runs.csv: Vantrel runs.csv is in use by another program."});
}

// A refresh never loses what the reading before it knew: when the journal cannot be read again
// (held by another program, or memory runs out on it), the new charts are joined to the journal
// read before, and the failure is reported as it is.
TEST(ChartFolder, AJournalThatCannotBeReadAgainKeepsTheOneReadBefore) {
  struct Case {
    const char* what;
    std::function<void(FakeChartFolder&)> spoil;
    std::string problem;
  };
  const Case cases[] = {
      {"held by another program",
       [](FakeChartFolder& folder) {
         folder.files.erase(run::kJournalFileName);
         folder.unreadable[run::kJournalFileName] = "Vantrel runs.csv is in use by another program.";
       },
       "Vantrel runs.csv: Vantrel runs.csv is in use by another program.; the settings read before are kept"},
      {"out of memory half way",
       [](FakeChartFolder& folder) {
         auto journal = std::make_unique<Generated>("2008-03-10T20:59:00+01:00,", 1ull << 30);
         journal->fail_after = 64 * 1024;
         journal->fail = [] { throw std::bad_alloc(); };
         folder.files.erase(run::kJournalFileName);
         folder.generated[run::kJournalFileName] = std::move(journal);
       },
       "Out of memory while reading Vantrel runs.csv; the settings read before are kept"},
  };
  const auto folder_of = [] {
    auto folder = std::make_unique<FakeChartFolder>();
    folder->files["DM-Deck-FPS-PC.log"] = ReadFixture("many_charts.log");
    folder->files[run::kJournalFileName] =
        run::JournalHeaderLine() + run::JournalLine(Launch("2008-03-10T20:59:00+01:00", "DM-Deck"));
    return folder;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto folder = folder_of();
    const FolderCharts before = ReadChartFolder(*folder, kStats);
    ASSERT_TRUE(before.journal);

    c.spoil(*folder);
    // One chart more since: the runs are joined anew, to the journal read before.
    folder->files["DM-Deck-FPS-PC.log"] += ReadFixture("old_summary.log");
    const FolderCharts again = ReadChartFolder(*folder, kStats, nullptr, before.journal);
    EXPECT_EQ(again.journal, before.journal);
    ASSERT_EQ(again.list.runs.size(), 5u);
    EXPECT_EQ(again.join.entry_of_run,
              (std::vector<std::optional<std::size_t>>{std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt}));
    std::vector<std::string> problems;
    for (const Problem& problem : again.list.problems) {
      if (problem.file == run::kJournalFileName) problems.push_back(ProblemText(problem));
    }
    EXPECT_EQ(problems, std::vector<std::string>{c.problem});

    // Without a reading before, there is nothing to keep.
    const auto fresh = folder_of();
    c.spoil(*fresh);
    const FolderCharts first = ReadChartFolder(*fresh, kStats);
    EXPECT_FALSE(first.journal);
    EXPECT_EQ(first.join.entry_of_run, std::vector<std::optional<std::size_t>>{});
  }
}

}  // namespace
}  // namespace vantrel::results
