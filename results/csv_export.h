#pragma once
// The run list as a CSV text for spreadsheets on Windows.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/chart.h"

namespace vantrel::results {

// A header line of the column titles, then one line per run in the order given, with the texts the
// list shows. A text cell that a spreadsheet would take for a formula gets a leading "'" (see
// InertText); numeric cells stay numbers. Fields are separated by commas and quoted (RFC 4180)
// when they hold a comma, a quote or a line break; lines end in CRLF.
std::string ExportCsv(std::span<const BenchmarkRun> runs);
// The same, the runs given by where they are.
std::string ExportCsvOf(std::span<const BenchmarkRun* const> runs);
// A cell of an export as it goes to CsvField: without NUL bytes (a spreadsheet may end the cell, or
// the whole file, at one, and a NUL hides a formula's first character from InertText), and, unless
// `numeric`, through InertText.
std::string ExportedCell(std::string_view text, bool numeric);
// `text` with a "'" before it when it begins with '=', '+', '-', '@', a tab or a CR, which
// spreadsheets read as the start of a formula (a map's name comes from a file's name, so anyone
// can choose it); else unchanged.
std::string InertText(std::string_view text);

}  // namespace vantrel::results
