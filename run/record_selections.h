#pragma once
// A run of the journal started again: the selections its record was written from, read back.
#include "run/journal_record.h"
#include "run/selections.h"

namespace vantrel::run {

// The selections whose launch JournalRecordFor wrote as `record` (a fly-through's bots are the 0
// the game was told). Throws platform::Error naming the first field that holds what no selection
// gives ("This run cannot be repeated: its texture detail \"7\" is not one Vantrel knows.").
BenchmarkSelections SelectionsFromRecord(const JournalRecord& record);

// As SelectionsFromRecord, and only when a launch of them is the one the record holds: the same
// command line byte for byte, the same custom detail and every other setting the same. Otherwise
// throws platform::Error naming what differs, since a repeat of other settings would measure
// something else and join another series.
BenchmarkSelections SelectionsToRepeat(const JournalRecord& record);

}  // namespace vantrel::run
