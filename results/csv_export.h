#pragma once
// The run list as a CSV text for spreadsheets on Windows.
#include <span>
#include <string>
#include <string_view>

#include "results/chart.h"

namespace vantrel::results {

// A header line of the column titles, then one line per run in the order given, with the texts the
// list shows. Fields are separated by commas and quoted (RFC 4180) when they hold a comma, a
// quote or a line break; lines end in CRLF.
std::string ExportCsv(std::span<const BenchmarkRun> runs);
// One field as it stands in the CSV text.
std::string CsvField(std::string_view text);

}  // namespace vantrel::results
