#pragma once
// The run journal: at every Run that starts the game, one line in "Vantrel runs.csv" in the
// statistics folder, beside the charts the game writes there, so that each chart can be told
// which settings produced it. The journal is best effort: whatever goes wrong with it, the Run
// goes on exactly as it would without it.
#include <string>
#include <string_view>

#include "platform/appending_file.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/machine.h"
#include "run/journal_record.h"
#include "run/selections.h"

namespace vantrel::run {

struct JournalServices {
  platform::AppendingFile& file;
  platform::Clock& clock;
  std::string version;  // of the program's own executable
  // What the game runs on, read at every Run; none: the line leaves it empty.
  platform::Machine* machine = nullptr;
};

// What the game is started with, besides the selections.
struct Launch {
  std::string map;
  bool bot_match = false;  // by the command line's rule
  std::string command_line;
  std::string executable;  // as it was started: "UT3.exe" or a full path
};

// What the game ran on, as the machine told at the Run.
struct RanOn {
  platform::MachineParts parts;
  platform::GameFile game;
};

// A launch of a series the results program runs.
struct SeriesTag {
  std::string series;  // the series' id, the same for each of its launches
  int run = 1;         // the launch's number in the series, from 1
  bool warm_up = false;
  // A series that is one configuration of a plan: the plan's id and the configuration's number
  // from 1; no plan when empty.
  std::string plan;
  int plan_configuration = 0;
};

// The record of a launch: of the main program's Run without `series`, else of that series.
JournalRecord JournalRecordFor(const BenchmarkSelections& selections, const Launch& launch,
                               const platform::ClockTime& now, const std::string& version, const RanOn& ran_on = {},
                               const SeriesTag* series = nullptr);

// What goes to the end of a journal whose last bytes are `tail`: the header line first in a new
// file, and a line end first after a line that was cut short, so the record never joins it.
std::string JournalAppendText(std::string_view tail, const std::string& record_line);

// Appends the record of this launch; never throws, and reports nothing.
void WriteRunJournal(const JournalServices& journal, platform::Folders& folders, const BenchmarkSelections& selections,
                     const Launch& launch, const SeriesTag* series = nullptr) noexcept;

}  // namespace vantrel::run
