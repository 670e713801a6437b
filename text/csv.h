#pragma once
// CSV text (RFC 4180): written with CRLF line ends, and read one record at a time for files that may
// be damaged: a record says whether it was well formed and whether the text ended inside it, and
// where the next one starts. Lines end in CRLF or a bare LF; a quoted field may hold commas, quotes
// ("") and line ends.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::text {

struct CsvRecord {
  std::vector<std::string> fields;
  std::size_t next = 0;      // where the record after it starts
  bool complete = false;     // a line end closed it (false: the text ended inside it)
  bool well_formed = false;  // no stray quote, nothing between a closing quote and the separator
};

// The record that starts at `at` (< text.size()).
CsvRecord ReadCsvRecord(std::string_view text, std::size_t at);

// Where the physical line after the one `at` stands in starts: past its LF, or text.size().
std::size_t NextLine(std::string_view text, std::size_t at);

// One field as it stands in the CSV text: quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);
// One line of fields, each as CsvField writes it, ending in CRLF.
std::string CsvLine(std::span<const std::string> fields);

}  // namespace vantrel::text
