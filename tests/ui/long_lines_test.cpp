// Where a text box breaks a long paragraph: each case a text in a font whose characters are all
// 10 pixels wide (a few wider), a line's width, and the lines it must be shown as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/long_lines.h"

namespace vantrel::ui::long_lines {
namespace {

// The widths of the first 1, 2, ... characters: 10 pixels each, a 'W' 25.
std::vector<int> Extents(const std::wstring& text) {
  std::vector<int> extents;
  int width = 0;
  for (wchar_t c : text) extents.push_back(width += c == L'W' ? 25 : 10);
  return extents;
}

std::vector<std::wstring> Lines(const std::wstring& text, int width) {
  const std::vector<int> extents = Extents(text);
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (const LineBreak& at : BreakLines(text, extents, width)) {
    lines.push_back(text.substr(start, at.at - start - (at.at_space ? 1 : 0)));
    start = at.at;
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(LongLines, EachLineEndsAfterTheLastWordThatFits) {
  struct Case {
    const char* name;
    std::wstring text;
    int width;
    std::vector<std::wstring> lines;
  };
  const Case kCases[] = {
      {"fits whole", L"one two", 70, {L"one two"}},
      {"the space after a full line gives way to the break", L"one two three", 70, {L"one two", L"three"}},
      {"the space before the word that does not fit", L"a bc de", 60, {L"a bc", L"de"}},
      {"figures, several a line", L"41.10 35.62 40.00 38.25 39.99", 120, {L"41.10 35.62", L"40.00 38.25", L"39.99"}},
      {"a wide letter takes more of the line", L"WW ab cd", 60, {L"WW", L"ab cd"}},
      {"a word wider than the line is cut where it stops fitting", L"abcdefghij k", 40, {L"abcd", L"efgh", L"ij k"}},
      {"narrower than a letter: a letter a line", L"abc", 5, {L"a", L"b", L"c"}},
      {"nothing", L"", 40, {L""}},
  };
  for (const Case& c : kCases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.name;
}

// Thousands of figures: every one on some line, in order, and every line within the width.
TEST(LongLines, AParagraphOfThousandsOfFiguresKeepsEveryFigure) {
  std::wstring text;
  for (int i = 0; i < 5000; ++i) text += (i ? L" " : L"") + std::to_wstring(3500 + i * 379 % 1000);
  const std::vector<std::wstring> lines = Lines(text, 545);
  std::wstring joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::wstring& line = lines[i];
    EXPECT_LE(static_cast<int>(line.size()) * 10, 545) << i;
    if (i + 1 < lines.size()) {
      EXPECT_GT(static_cast<int>(line.size() + 5) * 10, 545) << "a figure more fits on line " << i;
    }
    joined += (joined.empty() ? L"" : L" ") + line;
  }
  EXPECT_EQ(joined, text);
}

}  // namespace
}  // namespace vantrel::ui::long_lines
