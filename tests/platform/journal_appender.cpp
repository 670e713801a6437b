// One of two programs appending to one run journal at once: journal_appender <journal> <name>
// <count> <ready event> <start event>. It sets its ready event and waits for the start event, so
// both start together once both are loaded, then appends
// <count> records of map <name> with seconds 0, 1, ..., as the Run appends its one record. Exit
// status 0 when every record was appended. An append refused because the other kept its turn too
// long (a Run skips its line then) is tried again: every line must arrive, to show none is torn.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/win32/win32_appending_file.h"
#include "run/journal_record.h"
#include "run/run_journal.h"

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  const std::string path = argv[1];
  const int count = std::atoi(argv[3]);
  HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[4]);
  HANDLE start = OpenEventA(SYNCHRONIZE, FALSE, argv[5]);
  if (ready == nullptr || start == nullptr || !SetEvent(ready)) return 3;
  if (WaitForSingleObject(start, INFINITE) != WAIT_OBJECT_0) return 3;
  CloseHandle(ready);
  CloseHandle(start);

  vantrel::platform::win32::Win32AppendingFile file;
  vantrel::run::JournalRecord record;
  record.launch_time = "2026-12-14T20:15:03+01:00";
  record.map = argv[2];
  record.command_line = std::string(200, 'x');  // a line long enough to be torn if writes interleaved
  constexpr int kTries = 1000;                  // ends a writer that can never append
  for (int i = 0; i < count; ++i) {
    record.seconds = std::to_string(i);
    const std::string line = vantrel::run::JournalLine(record);
    int tries = 0;
    while (!file.Append(path, [&line](std::string_view tail) { return vantrel::run::JournalAppendText(tail, line); })) {
      if (++tries == kTries) return 1;
    }
  }
  return 0;
}
