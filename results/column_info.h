#pragma once
// What the lists and the CSV exports know of a column: which it is, its title, how it aligns and
// how wide the list shows it.
#include <string_view>

namespace vantrel::results {

template <typename Id>
struct ColumnInfo {
  Id column;
  std::string_view title;
  bool numeric;  // right-aligned in the list
  int width;     // in the list, in 96-DPI units
};

}  // namespace vantrel::results
