#pragma once
// The id the journal's "series" field gives the launches of one series: the time it started, as
// the journal writes times, and a counter that sets it apart from every series the journal holds.
#include <string>
#include <string_view>

#include "results/journal_reader.h"

namespace vantrel::repeat {

// "2026-12-14T20:15:03+01:00#1", or #2, #3... when the journal has that one already.
std::string NewSeriesId(std::string_view started, const results::Journal& journal);

}  // namespace vantrel::repeat
