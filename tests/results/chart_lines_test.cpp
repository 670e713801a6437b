// The single lines of a chart and the file name: what is read, and what is refused rather than
// guessed.
#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>

#include "results/chart_file_name.h"
#include "results/chart_lines.h"
#include "tests/results/printers.h"

namespace vantrel::results {
namespace {

using namespace std::string_literals;

TEST(ChartStart, ReadsTheDateAndTimeAndRefusesImpossibleOnes) {
  struct Case {
    std::string line;
    std::optional<text::Timestamp> time;
  };
  const Case cases[] = {
      {"Dumping FPS chart at 2008.01.15-20.31.07", text::Timestamp{2008, 1, 15, 20, 31, 7}},
      {"Dumping FPS chart at 2008.01.15-20.31.07 using build 3601", text::Timestamp{2008, 1, 15, 20, 31, 7}},
      {"Dumping FPS chart at 2008.01.15-20.31.07.", text::Timestamp{2008, 1, 15, 20, 31, 7}},
      {"Log: Dumping FPS chart at 2008.01.15-20.31.07", text::Timestamp{2008, 1, 15, 20, 31, 7}},
      {"dumping fps chart AT\t2008.1.5-0.0.0", text::Timestamp{2008, 1, 5, 0, 0, 0}},
      {"Dumping FPS chart 2008.12.31-23.59.60", text::Timestamp{2008, 12, 31, 23, 59, 60}},
      {"Dumping FPS chart at 2008.02.29-12.00.00", text::Timestamp{2008, 2, 29, 12, 0, 0}},
      {"Dumping FPS chart at 2000.02.29-12.00.00", text::Timestamp{2000, 2, 29, 12, 0, 0}},
      {"Dumping FPS chart at 2007.02.29-12.00.00", std::nullopt},
      {"Dumping FPS chart at 1900.02.29-12.00.00", std::nullopt},
      {"Dumping FPS chart at 2008.04.31-12.00.00", std::nullopt},
      {"Dumping FPS chart at 2008.13.01-12.00.00", std::nullopt},
      {"Dumping FPS chart at 2008.00.01-12.00.00", std::nullopt},
      {"Dumping FPS chart at 2008.01.00-12.00.00", std::nullopt},
      {"Dumping FPS chart at 2008.01.15-24.00.00", std::nullopt},
      {"Dumping FPS chart at 2008.01.15-20.60.00", std::nullopt},
      {"Dumping FPS chart at 2008.01.15-20.31.61", std::nullopt},
      {"Dumping FPS chart at 2008.01.15-20.31.075", std::nullopt},
      {"Dumping FPS chart at 2008.01.15-20.31.07.5", std::nullopt},
      {"Dumping FPS chart at 2008.01.15-20.31", std::nullopt},
      {"Dumping FPS chart at 2008-01-15 20:31:07", std::nullopt},
      {"Dumping FPS chart at 20080.01.15-20.31.07", std::nullopt},
      {"Dumping FPS chart at", std::nullopt},
      {"Dumping FPS chart at \0"s, std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(IsChartStart(cases[i].line)) << "case " << i;
    EXPECT_EQ(ChartStartTime(cases[i].line), cases[i].time) << "case " << i;
  }
}

TEST(ChartStart, ModeOnlyWhenTheTextAfterTheTimeNamesOne) {
  struct Case {
    std::string line;
    Mode mode;
  };
  const Case cases[] = {
      {"Dumping FPS chart at 2008.01.15-20.31.07", Mode::kUnknown},
      {"Dumping FPS chart at 2008.01.15-20.31.07 using build 3601", Mode::kUnknown},
      {"Dumping FPS chart at 2008.01.15-20.31.07 FlyThrough", Mode::kFlyThrough},
      {"Dumping FPS chart at 2008.01.15-20.31.07 (fly-through)", Mode::kFlyThrough},
      {"Dumping FPS chart at 2008.01.15-20.31.07 fly through of CTF-Coret", Mode::kFlyThrough},
      {"Dumping FPS chart at 2008.01.15-20.31.07 bot match", Mode::kBotMatch},
      {"Dumping FPS chart at 2008.01.15-20.31.07 BotMatch", Mode::kBotMatch},
      {"Dumping FPS chart at 2008.01.15-20.31.07 botmatch after a flythrough", Mode::kUnknown},
      {"FlyThrough: Dumping FPS chart at 2008.01.15-20.31.07", Mode::kUnknown},  // before the chart
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ChartStartMode(cases[i].line), cases[i].mode) << "case " << i;
  }
}

TEST(BucketLine, ReadsOddSpacingAndRefusesWhatIsNotABucket) {
  struct Case {
    std::string line;
    std::optional<Bucket> bucket;
  };
  const Case cases[] = {
      {"Bucket:  0 -  5  Time:  0.12  Frame:  0.04", Bucket{0, 5, 0.12, 0.04}},
      {"Bucket: 60 - 999  Time: 100.00  Frame: 100.00", Bucket{60, 999, 100, 100}},
      {"Bucket:10-15 Time:1 Frame:2", Bucket{10, 15, 1, 2}},
      {"\tBucket:\t10 -\t15\tTime:\t1.5\tFrame:\t2.5\t", Bucket{10, 15, 1.5, 2.5}},
      {"BUCKET: 10 - 15  TIME: 1.50  FRAME: 2.50", Bucket{10, 15, 1.5, 2.5}},
      {"Bucket: 10 - 15  Time : 1.50  Frame : 2.50", Bucket{10, 15, 1.5, 2.5}},
      {"Log: Bucket: 10 - 15  Time: 1.50  Frame: 2.50", Bucket{10, 15, 1.5, 2.5}},
      {"Bucket: 10 - 15  Time:  x.50  Frame:  2.50", std::nullopt},
      {"Bucket: 10 - 15  Time:  1.50  Frame:", std::nullopt},
      {"Bucket: 10 - 15  Time:  1.50", std::nullopt},
      {"Bucket: 10 - 15", std::nullopt},
      {"Bucket:", std::nullopt},
      {"Bucket: 10 - 15  Frame:  2.50  Time:  1.50", std::nullopt},
      {"Bucket: 10 - 15  Time: 100.01  Frame:  2.50", std::nullopt},
      {"Bucket: 10 - 15  Time:  1.50  Frame: 250.00", std::nullopt},
      {"Bucket: 10 - 15  Time: -1.50  Frame:  2.50", std::nullopt},
      {"Bucket: -5 - 15  Time:  1.50  Frame:  2.50", std::nullopt},
      {"Bucket: 15 - 10  Time:  1.50  Frame:  2.50", std::nullopt},
      {"Bucket: 10 - 10  Time:  1.50  Frame:  2.50", std::nullopt},
      {"Bucket: 10 15  Time:  1.50  Frame:  2.50", std::nullopt},
      {"Bucket: 10 - 2147483648  Time:  1.50  Frame:  2.50", std::nullopt},
      {"Bucket: 10 - 15  Time:  1,50  Frame:  2,50", std::nullopt},
      {"Bucket: 10 - 15  Time:  1.50  Frame:  2.50 ms", std::nullopt},
      {"Bucket: 10 - 15  Time:  1.50  Frame:  2.50\r", std::nullopt},
      {"Bucket: 10 - 15  Time:  1.50  Frame:  2.5\0"s, std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(IsBucketLine(cases[i].line)) << "case " << i;
    EXPECT_EQ(ParseBucketLine(cases[i].line), cases[i].bucket) << "case " << i;
  }
  EXPECT_FALSE(IsBucketLine("Buckets follow"));
}

TEST(SummaryLine, ReadsBothLayoutsAndRefusesAnUnreadablePart) {
  struct Case {
    std::string line;
    std::optional<Summary> summary;
  };
  const std::string old = "1234 frames collected over 60.02 seconds, disregarding 5.00 seconds for a 20.56 FPS average";
  const Summary old_summary{1234, 60.02, 5.0, 20.56, std::nullopt, false};
  const auto with = [&](std::optional<double> above, bool unread) {
    Summary s = old_summary;
    s.percent_above_30 = above;
    s.unread_tail = unread;
    return s;
  };
  const Case cases[] = {
      {old, old_summary},
      {old + ", 81.20 percent of time spent > 30 FPS", with(81.2, false)},
      {old + ",81.20 percent of time spent>30 FPS", with(81.2, false)},
      {old + ", 81.20 percent of time spent > 30 FPS, 2 hitches", with(81.2, false)},
      {old + "  ", old_summary},
      {"Log: " + old, old_summary},
      {"1234 frames collected over 60.02 seconds disregarding 5.00 seconds for a 20.56 FPS average", old_summary},
      {"1234  Frames   collected over\t60.02 SECONDS,  disregarding 5 seconds for a 20.56 fps average",
       Summary{1234, 60.02, 5.0, 20.56, std::nullopt, false}},
      {"0 frames collected over 0.00 seconds, disregarding 0.00 seconds for a 0.00 FPS average",
       Summary{0, 0, 0, 0, std::nullopt, false}},
      {old + ", 81.20 percent of time spent > 60 FPS", with(std::nullopt, true)},
      {old + ", 181.20 percent of time spent > 30 FPS", with(std::nullopt, true)},
      {old + ", lots of time spent > 30 FPS", with(std::nullopt, true)},
      {old + " and then some", with(std::nullopt, true)},
      {"frames collected over 60.02 seconds, disregarding 5.00 seconds for a 20.56 FPS average", std::nullopt},
      {"x1234 frames collected over 60.02 seconds, disregarding 5.00 seconds for a 20.56 FPS average", std::nullopt},
      {"-1234 frames collected over 60.02 seconds, disregarding 5.00 seconds for a 20.56 FPS average", std::nullopt},
      {"1234 frames collected over sixty seconds, disregarding 5.00 seconds for a 20.56 FPS average", std::nullopt},
      {"1234 frames collected over 60.02 seconds, disregarding 5.00 seconds for a 20.56 FPS", std::nullopt},
      {"1234 frames collected over 60.02 seconds, for a 20.56 FPS average", std::nullopt},
      {"1234 frames collected over 60.02 seconds, disregarding 5.00 seconds", std::nullopt},
      {"1234 frames collected over", std::nullopt},
      {"99999999999999999999 frames collected over 60.02 seconds, disregarding 5.00 seconds for a 20.56 FPS average",
       std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    EXPECT_TRUE(IsSummaryLine(cases[i].line));
    const auto summary = ParseSummaryLine(cases[i].line);
    ASSERT_EQ(summary.has_value(), cases[i].summary.has_value());
    if (!summary) continue;
    EXPECT_EQ(summary->frames, cases[i].summary->frames);
    EXPECT_DOUBLE_EQ(summary->seconds, cases[i].summary->seconds);
    EXPECT_DOUBLE_EQ(summary->disregarded_seconds, cases[i].summary->disregarded_seconds);
    EXPECT_DOUBLE_EQ(summary->average_fps, cases[i].summary->average_fps);
    EXPECT_EQ(summary->percent_above_30, cases[i].summary->percent_above_30);
    EXPECT_EQ(summary->unread_tail, cases[i].summary->unread_tail);
  }
}

TEST(FileName, LevelAndModeFromTheChartFileName) {
  struct Case {
    std::string name;
    std::string level;
    Mode mode;
  };
  const Case cases[] = {
      {"CTF-Coret-FPS-PC.log", "CTF-Coret", Mode::kUnknown},
      {"CTF-Coret-FlyThrough-FPS-PC.log", "CTF-Coret", Mode::kFlyThrough},
      {"ctf-coret-flythrough-fps-pc.log", "ctf-coret", Mode::kFlyThrough},
      {"CTF-Coret-FPS-FlyThrough-PC.log", "CTF-Coret", Mode::kFlyThrough},
      {"DM-FlyThroughs-FPS-PC.log", "DM-FlyThroughs", Mode::kUnknown},
      {"DM-FPS-Test-FPS-PC.log", "DM-FPS-Test", Mode::kUnknown},
      {"C:\\Users\\me\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\DM-Deck-FPS-PC.log", "DM-Deck",
       Mode::kUnknown},
      {"Stats/DM-Deck-FPS-PC.log", "DM-Deck", Mode::kUnknown},
      {"VCTF-Suspense-FlyThrough.log", "VCTF-Suspense", Mode::kFlyThrough},
      {"Bench.log", "Bench", Mode::kUnknown},
      {"Bench", "Bench", Mode::kUnknown},
      {".log", ".log", Mode::kUnknown},
      {"-FPS-PC.log", "", Mode::kUnknown},
      {"", "", Mode::kUnknown},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const FileNameFacts facts = ReadFileName(cases[i].name);
    EXPECT_EQ(facts.level, cases[i].level) << "case " << i;
    EXPECT_EQ(facts.mode, cases[i].mode) << "case " << i;
  }
}

}  // namespace
}  // namespace vantrel::results
