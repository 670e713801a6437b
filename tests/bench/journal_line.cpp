// Appends one run journal line for a one-second bot match of CTF-Coret whose game is `game`, as a
// Run would: journal_line <journal> <game>. For ./dev bench, which needs a run to repeat.
#include <windows.h>

#include <string>

#include "platform/win32/win32_appending_file.h"
#include "run/journal_record.h"
#include "run/run_command.h"
#include "run/run_journal.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  vantrel::run::BenchmarkSelections selections;
  selections.level = "CTF-Coret_bot";
  selections.seconds = 1;
  vantrel::run::RanOn ran_on;
  ran_on.game.path = argv[2];
  vantrel::run::JournalRecord record = vantrel::run::JournalRecordFor(
      selections, vantrel::run::LaunchFor(selections, argv[2]), {2026, 12, 14, 20, 15, 3, 60}, "bench", ran_on);
  const std::string line = vantrel::run::JournalLine(record);
  vantrel::platform::win32::Win32AppendingFile file;
  return file.Append(argv[1], [&line](std::string_view tail) { return vantrel::run::JournalAppendText(tail, line); })
             ? 0
             : 1;
}
