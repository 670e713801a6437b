#include "ui/long_lines.h"

#include <algorithm>

namespace vantrel::ui::long_lines {

std::vector<LineBreak> BreakLines(std::wstring_view text, std::span<const int> extents, int width) {
  std::vector<LineBreak> breaks;
  const std::size_t size = std::min(text.size(), extents.size());
  std::size_t start = 0;
  while (start < size) {
    const int before = start > 0 ? extents[start - 1] : 0;
    std::size_t end = start;  // past the last character that fits
    while (end < size && extents[end] - before <= width) ++end;
    if (end == size) break;
    // A space that does not fit ends the line as well as one inside it.
    std::size_t space = end;
    while (space > start && text[space] != L' ') --space;
    if (space > start) {
      breaks.push_back({space + 1, true});
      start = space + 1;
    } else {
      start = std::max(end, start + 1);
      if (start < size) breaks.push_back({start, false});
    }
  }
  return breaks;
}

}  // namespace vantrel::ui::long_lines
