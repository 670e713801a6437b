// The run journal read back: what the writer writes, quoting, damaged and cut-short lines, and
// headers of other versions.
#include <gtest/gtest.h>

#include <string>

#include "results/journal_reader.h"
#include "run/journal_record.h"
#include "tests/results/printers.h"

namespace vantrel::results {
namespace {

run::JournalRecord Example(std::string launch_time = "2026-12-14T20:15:03+01:00", std::string map = "CTF-Coret") {
  run::JournalRecord r;
  r.launch_time = std::move(launch_time);
  r.version = "1.2.0.4";
  r.level_entry = map + "_bot";
  r.map = std::move(map);
  r.mode = "bot match";
  r.bots = "12";
  r.seconds = "60";
  r.resolution = "1024x768";
  r.sound = "off";
  r.window = "windowed";
  r.dx10 = "off";
  r.texture_detail = "1";
  r.level_detail = "1";
  r.command_line = r.map + "?numplay=12 -seconds=60";
  return r;
}

std::vector<std::size_t> Lines(const Journal& journal) {
  std::vector<std::size_t> lines;
  for (const JournalEntry& entry : journal.entries) lines.push_back(entry.line);
  return lines;
}

std::vector<std::size_t> ProblemLines(const Journal& journal) {
  std::vector<std::size_t> lines;
  for (const Problem& problem : journal.problems) lines.push_back(problem.line);
  return lines;
}

TEST(ReadJournal, ReadsWhatTheWriterWritesQuotedFieldsIncluded) {
  run::JournalRecord tricky = Example();
  tricky.custom_detail = "Name=a, \"b\"; Other=\r\nnext line";
  tricky.command_line = "X\"Y\",Z";
  const std::string bytes =
      run::JournalHeaderLine() + run::JournalLine(Example()) + run::JournalLine(tricky) + run::JournalLine(Example());
  const Journal journal = ReadJournal(bytes);
  EXPECT_TRUE(journal.problems.empty());
  ASSERT_EQ(journal.entries.size(), 3u);
  EXPECT_EQ(journal.entries[0].Record(), Example());
  EXPECT_EQ(journal.entries[1].Record(), tricky);
  EXPECT_EQ(journal.entries[0].launched, (text::LocalTime{{2026, 12, 14, 20, 15, 3}, 60}));
  EXPECT_EQ(Lines(journal), (std::vector<std::size_t>{2, 3, 5}));  // the quoted line end counts
}

TEST(ReadJournal, DamagedLinesAreSkippedAndTheRestRead) {
  const std::string good = run::JournalLine(Example());
  const std::string cut = good.substr(0, good.size() / 2);
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::size_t> entries, problems;
  };
  const Case cases[] = {
      {"a line cut short by a crash, then the next record after the line end the writer added",
       run::JournalHeaderLine() + good + cut + "\r\n" + good,
       {2, 4},
       {3}},
      {"the last line cut short", run::JournalHeaderLine() + good + cut, {2}, {3}},
      {"cut inside a quoted field: the open quote does not swallow the records after it",
       run::JournalHeaderLine() + "2026-12-14T20:15:03+01:00,1,\"CTF-Co\r\n" + good + good,
       {3, 4},
       {2}},
      {"a stray quote", run::JournalHeaderLine() + "2026-12-14T20:15:03+01:00,a\"b" + good.substr(27) + good, {3}, {2}},
      {"a launch time that does not read", run::JournalHeaderLine() + "yesterday" + good.substr(25) + good, {3}, {2}},
      {"a record without its map",
       run::JournalHeaderLine() + run::JournalLine(Example("2026-12-14T20:15:03+01:00", "")) + good,
       {3},
       {2}},
      {"blank lines and bare LFs are passed over", run::JournalHeaderLine() + "\r\n" + good + "\n" + good, {3, 5}, {}},
      {"no header: nothing can be read", good + good, {}, {1, 2}},
      {"a byte-order mark from a spreadsheet", "\xEF\xBB\xBF" + run::JournalHeaderLine() + good, {2}, {}},
      {"NUL bytes where a crash left a hole",
       run::JournalHeaderLine() + std::string(40, '\0') + "\r\n" + good,
       {3},
       {2}},
      // What is held waiting for a record's end is bounded, whatever the file holds.
      {"a record longer than any the program writes",
       run::JournalHeaderLine() + "2026-12-14T20:15:03+01:00,1,\"" + std::string(kLongestRecord, 'x') + "\"\r\n" + good,
       {3},
       {2}},
      {"a line without an end, longer than any record",
       run::JournalHeaderLine() + std::string(3 * kLongestRecord, 'x'),
       {},
       {2}},
      {"an overlong line, then a record",
       run::JournalHeaderLine() + std::string(3 * kLongestRecord, 'x') + "\r\n" + good,
       {3},
       {2}},
      {"an open quote that never closes",
       run::JournalHeaderLine() + "\"" + std::string(3 * kLongestRecord, '\n') + good,
       {3 * kLongestRecord + 2},
       {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Journal journal = ReadJournal(c.bytes);
    EXPECT_EQ(Lines(journal), c.entries);
    EXPECT_EQ(ProblemLines(journal), c.problems);
    for (const Problem& problem : journal.problems) {
      EXPECT_EQ(problem.file, "Vantrel runs.csv");
      EXPECT_FALSE(problem.what.empty());
    }
    // Read a piece at a time, as the folder's reading does, the file gives the same. (A record is
    // looked at anew as each piece comes until its end has come: tiny pieces only for small files.)
    for (const std::size_t size : {1, 2, 5, 4096, 65536, 100000}) {
      if (size < 4096 && c.bytes.size() > 4096) continue;
      Journal pieces;
      JournalReader reader(pieces);
      for (std::size_t at = 0; at < c.bytes.size(); at += size) reader.Add(std::string_view(c.bytes).substr(at, size));
      reader.End();
      EXPECT_EQ(Lines(pieces), c.entries) << size;
      ASSERT_EQ(pieces.problems.size(), journal.problems.size()) << size;
      for (std::size_t i = 0; i < journal.problems.size(); ++i) {
        EXPECT_EQ(pieces.problems[i].line, journal.problems[i].line) << size;
        EXPECT_EQ(pieces.problems[i].what, journal.problems[i].what) << size;
      }
    }
  }
}

// A journal repeats a few settings over thousands of launches: each is kept once.
TEST(ReadJournal, LaunchesWithTheSameSettingsShareThem) {
  run::JournalRecord other = Example("2026-12-14T20:20:00+01:00");
  other.texture_detail = "2";
  const Journal journal =
      ReadJournal(run::JournalHeaderLine() + run::JournalLine(Example("2026-12-14T20:15:03+01:00")) +
                  run::JournalLine(other) + run::JournalLine(Example("2026-12-14T20:25:00Z")));
  ASSERT_EQ(journal.entries.size(), 3u);
  EXPECT_EQ(journal.entries[0].settings, journal.entries[2].settings);
  EXPECT_NE(journal.entries[0].settings, journal.entries[1].settings);
  EXPECT_EQ(journal.entries[0].Record(), Example("2026-12-14T20:15:03+01:00"));
  EXPECT_EQ(journal.entries[1].Record(), other);
  EXPECT_EQ(journal.entries[2].Record(), Example("2026-12-14T20:25:00+00:00"));
}

TEST(ReadJournal, FieldsAreFoundByTheirHeaderNames) {
  const std::string bytes =
      // Another order, and a field past the header that cannot be placed.
      "map,launch time,seconds\r\n"
      "DM-Deck,2026-12-14T20:15:03+01:00,90\r\n"
      "DM-Deck,2026-12-14T21:15:03+01:00,90,extra\r\n"
      // An earlier version's header, which a later version's longer records follow.
      "launch time,version,level entry,map\r\n"
      "2026-12-15T08:00:00+01:00,1.0,DM-Deck_fly,DM-Deck,fly-through,0\r\n"
      // A later version's header, with a field this one does not know.
      "launch time,map,mode,frame limit\r\n"
      "2026-12-15T09:00:00+01:00,VCTF-Suspense,fly-through,62\r\n";
  const Journal journal = ReadJournal(bytes);
  EXPECT_TRUE(journal.problems.empty());
  ASSERT_EQ(journal.entries.size(), 4u);
  EXPECT_EQ(journal.entries[0].settings->map, "DM-Deck");
  EXPECT_EQ(journal.entries[0].settings->seconds, "90");
  EXPECT_EQ(journal.entries[0].settings->mode, "");
  EXPECT_EQ(journal.entries[1].settings->map, "DM-Deck");
  EXPECT_EQ(journal.entries[1].settings->other,
            (std::vector<std::pair<std::string, std::string>>{{"field 4", "extra"}}));
  EXPECT_EQ(journal.entries[2].settings->mode, "fly-through");
  EXPECT_EQ(journal.entries[2].settings->bots, "0");
  EXPECT_EQ(journal.entries[3].settings->mode, "fly-through");
  EXPECT_EQ(journal.entries[3].settings->other,
            (std::vector<std::pair<std::string, std::string>>{{"frame limit", "62"}}));
}

// The fields of what a run ran on, at the end of the line: a journal begun by the version before
// them, one begun with them, and a later version's line with a field after them.
TEST(ReadJournal, WhatARunRanOnInEveryLayout) {
  const std::string previous_header =
      "launch time,version,level entry,map,mode,bots,seconds,resolution,sound,window,DX10,texture detail,"
      "level detail,custom detail,command line\r\n";
  const std::string previous_line =
      "2026-12-14T20:15:03+01:00,0.2.0.45,DM-Deck_bot,DM-Deck,bot match,12,60,1024x768,off,windowed,off,1,1,,x\r\n";
  run::JournalRecord with_machine = Example();
  with_machine.graphics_adapter = "GeForce RTX 3060";
  with_machine.graphics_driver = "31.0.15.3623";
  with_machine.wine = "9.0";
  with_machine.wine_build = "wine-9.0 (Proton 9.0-2)";
  with_machine.game_path = "C:\\Games\\UT3\\Binaries\\UT3.exe";
  std::string later = run::JournalLine(with_machine);
  later.insert(later.size() - 2, ",a later field");
  const Journal journal =
      ReadJournal(previous_header + previous_line + run::JournalLine(with_machine) + run::JournalHeaderLine() + later);
  EXPECT_TRUE(journal.problems.empty());
  ASSERT_EQ(journal.entries.size(), 3u);
  // A line of the previous layout: its machine unknown, read as empty.
  EXPECT_EQ(journal.entries[0].settings->graphics_adapter, "");
  EXPECT_EQ(journal.entries[0].settings->resolution, "1024x768");
  // Under the previous header, a longer line of this version: its fields past the header are this
  // version's, in their order.
  EXPECT_EQ(journal.entries[1].Record(), with_machine);
  // Under this version's header, every field; a later one's past them kept.
  EXPECT_EQ(journal.entries[2].settings->graphics_driver, "31.0.15.3623");
  EXPECT_EQ(journal.entries[2].settings->wine_build, "wine-9.0 (Proton 9.0-2)");
  EXPECT_EQ(journal.entries[2].settings->game_path, "C:\\Games\\UT3\\Binaries\\UT3.exe");
  ASSERT_EQ(journal.entries[2].settings->other.size(), 1u);
  EXPECT_EQ(journal.entries[2].settings->other[0].second, "a later field");
}

// Who started a launch, at the end of the line: a journal begun by the version before these
// fields, one begun with them, and a later version's line with a field after them.
TEST(ReadJournal, WhoStartedARunInEveryLayout) {
  std::string previous_header;
  for (const run::JournalField& field : run::kJournalFields) {
    if (field.member == &run::JournalRecord::series) break;
    previous_header += std::string(previous_header.empty() ? "" : ",") + std::string(field.name);
  }
  run::JournalRecord warm_up = Example();
  warm_up.series = "2026-12-14T20:15:03+01:00#1";
  warm_up.series_run = "1";
  warm_up.warm_up = "yes";
  warm_up.started_by = "Vantrel Results";
  run::JournalRecord before = Example();
  std::string previous_line = run::JournalLine(before);
  previous_line.erase(previous_line.size() - 2 - 4);  // without the four empty fields
  previous_line += "\r\n";
  std::string later = run::JournalLine(warm_up);
  later.insert(later.size() - 2, ",a later field");
  const Journal journal = ReadJournal(previous_header + "\r\n" + previous_line + run::JournalLine(warm_up) +
                                      run::JournalHeaderLine() + later);
  EXPECT_TRUE(journal.problems.empty());
  ASSERT_EQ(journal.entries.size(), 3u);
  EXPECT_EQ(journal.entries[0].Record(), before);
  EXPECT_EQ(journal.entries[0].settings->started_by, "");
  EXPECT_EQ(journal.entries[1].Record(), warm_up);
  EXPECT_EQ(journal.entries[2].settings->warm_up, "yes");
  EXPECT_EQ(journal.entries[2].settings->started_by, "Vantrel Results");
  EXPECT_EQ(journal.entries[2].settings->other,
            (std::vector<std::pair<std::string, std::string>>{{"field 43", "a later field"}}));
}

TEST(ReadJournal, AHeaderWithoutTheNeededFieldsReadsNothing) {
  const Journal journal = ReadJournal("when,where\r\n2026-12-14T20:15:03+01:00,DM-Deck\r\n");
  EXPECT_TRUE(journal.entries.empty());
  EXPECT_EQ(ProblemLines(journal), (std::vector<std::size_t>{1, 2}));
}

}  // namespace
}  // namespace vantrel::results
