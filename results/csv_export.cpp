/*
 * Builds the CSV text by passing the header and then each run through the same loop over kColumns,
 * so titles and values stay in the same order. Each field is cleaned by ExportedCell before
 * CsvField quotes it.
 */
#include "results/csv_export.h"

#include <vector>

#include "results/columns.h"
#include "text/csv.h"

namespace vantrel::results {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string InertText(std::string_view text) {
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    std::string inert(1, '\'');
    return inert.append(text);
  }
  return std::string(text);
}

std::string ExportedCell(std::string_view text, bool numeric) {
  std::string cell(text);
  std::erase(cell, '\0');
  return numeric ? cell : InertText(cell);
}

std::string ExportCsv(std::span<const BenchmarkRun> runs) {
  // These pointers refer to the caller's runs and are used only during this call; no run is
  // copied.
  std::vector<const BenchmarkRun*> places;
  places.reserve(runs.size());
  for (const BenchmarkRun& run : runs) places.push_back(&run);
  return ExportCsvOf(places);
}

std::string ExportCsvOf(std::span<const BenchmarkRun* const> runs) {
  std::string csv;
  const auto add_line = [&csv](auto&& field_of) {
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      if (i > 0) csv += ',';
      csv += text::CsvField(field_of(kColumns[i]));
    }
    csv += kLineEnd;
  };
  // Titles are passed as numeric to bypass InertText, which is meant for text taken from runs.
  add_line([](const auto& info) { return ExportedCell(info.title, true); });
  for (const BenchmarkRun* run_at : runs) {
    const BenchmarkRun& run = *run_at;
    add_line([&run](const auto& info) { return ExportedCell(CellText(run, info.column), info.numeric); });
  }
  return csv;
}

}  // namespace vantrel::results
