#pragma once
// Where a text box breaks a paragraph too long for the edit control to lay out quickly. The edit
// control wraps a paragraph by laying out the rest of it again for every line it makes (Wine's
// does), which grows with the square of the paragraph's length: a line of thousands of figures took
// seconds. A long paragraph is given to it as lines that already fit, which it lays out once each.
// Plain geometry on the widths the text measures, nothing of the system's.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace vantrel::ui::long_lines {

// Paragraphs up to this many characters are left to the edit control: laying them out costs it little.
inline constexpr std::size_t kLongParagraph = 512;

struct LineBreak {
  std::size_t at = 0;     // the next line begins at this character
  bool at_space = false;  // the break takes the place of the space just before `at`
};

// Where lines of at most `width` pixels end, as the edit control wraps: after the last word that
// fits, the space between the words giving way to the break; a word wider than the line is cut
// after its last character that fits, and every line holds at least one character.
// `extents[i]` is the width of the first i + 1 characters of `text`, as GetTextExtentExPoint says.
std::vector<LineBreak> BreakLines(std::wstring_view text, std::span<const int> extents, int width);

}  // namespace vantrel::ui::long_lines
