#pragma once
// An RFC 4180 reader for checking exported text: records end in CRLF, fields in quotes may hold
// commas, doubled quotes and line breaks. nullopt for text that breaks those rules.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::results {

using CsvRecords = std::vector<std::vector<std::string>>;

inline std::optional<CsvRecords> ReadCsv(std::string_view text) {
  CsvRecords records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {  // a quoted field, up to its closing quote
      for (++i;; ++i) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        field += text[i];
      }
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
        if (text[i] == '"') return std::nullopt;
        field += text[i++];
      }
    }
    record.push_back(std::move(field));
    field.clear();
    if (i < text.size() && text[i] == ',') {
      ++i;
      if (i == text.size()) return std::nullopt;  // a record cannot end in a comma here
      continue;
    }
    if (text.substr(i, 2) != "\r\n") return std::nullopt;
    i += 2;
    records.push_back(std::move(record));
    record.clear();
  }
  return records;
}

}  // namespace vantrel::results
