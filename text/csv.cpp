/*
 * Reads and writes CSV over text held in memory. ReadCsvRecord walks field by field from a given
 * offset and returns the offset to continue from, so a caller loops by passing next back in until
 * it reaches the text's size. Damage sets flags instead of stopping the read, and NextLine offers
 * the next physical line as another place to resume. CsvLine joins what CsvField writes, whose
 * quoting the reader undoes.
 */
#include "text/csv.h"

#include <algorithm>

namespace vantrel::text {

std::size_t NextLine(std::string_view text, std::size_t at) {
  const std::size_t lf = text.find('\n', at);
  return lf == std::string_view::npos ? text.size() : lf + 1;
}

CsvRecord ReadCsvRecord(std::string_view text, std::size_t at) {
  CsvRecord record;
  record.well_formed = true;
  std::size_t i = at;
  for (;;) {
    std::string field;
    if (i < text.size() && text[i] == '"') {
      // A quoted field runs to the quote that is not doubled.
      ++i;
      bool closed = false;
      while (i < text.size()) {
        // Without another quote npos is clamped to the text's size, so the rest is taken and the
        // field stays unclosed.
        const std::size_t quote = std::min(text.find('"', i), text.size());
        field.append(text.substr(i, quote - i));
        i = quote;
        if (i == text.size()) break;
        // A doubled quote stands for one: "a""b" reads as a"b.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        ++i;
        closed = true;
        break;
      }
      if (!closed) {
        record.fields.push_back(std::move(field));
        record.next = text.size();
        return record;  // the text ended inside the quotes
      }
      // Anything else before the separator or the line end spoils the record; it runs on to them.
      while (i < text.size() && text[i] != ',' && text[i] != '\n' &&
             !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
        record.well_formed = false;
        ++i;
      }
    } else {
      const std::size_t start = i;
      while (i < text.size() && text[i] != ',' && text[i] != '\n' &&
             !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
        if (text[i] == '"' || text[i] == '\r') record.well_formed = false;
        ++i;
      }
      field.assign(text.substr(start, i - start));
    }
    record.fields.push_back(std::move(field));
    if (i >= text.size()) {
      record.next = text.size();
      return record;  // no line end after the last field
    }
    if (text[i] == ',') {
      ++i;
      // A comma always opens another field, so a text ending in "a," gives two, the second empty.
      continue;
    }
    // The loops above stop at a CR only when an LF follows, so skipping two is right.
    record.next = i + (text[i] == '\r' ? 2 : 1);
    record.complete = true;
    return record;
  }
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string CsvLine(std::span<const std::string> fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  return line += "\r\n";
}

}  // namespace vantrel::text
