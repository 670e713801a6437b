// Where a row's or a column's parts go: each case a line of parts and the spans they must get.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/box_layout.h"

namespace vantrel::ui {

void PrintTo(const Span& span, std::ostream* out) { *out << "{" << span.start << "+" << span.size << "}"; }

namespace {

// A part as a case writes it: a size of its own, or a weight with its least.
struct Part {
  enum Kind { kFixed, kStretch } kind;
  int size_or_weight;
  int least = 0;
};
Part Fixed(int size) { return {Part::kFixed, size}; }
Part Stretch(int weight, int least = 0) { return {Part::kStretch, weight, least}; }

struct Case {
  std::string name;
  int start, length;
  std::vector<Part> parts;
  std::vector<Span> spans;
  int least;
};

BoxLayout Build(const Case& c) {
  BoxLayout line(c.start, c.length);
  for (const Part& part : c.parts) {
    if (part.kind == Part::kFixed) {
      line.Fixed(part.size_or_weight);
    } else {
      line.Stretch(part.size_or_weight, part.least);
    }
  }
  return line;
}

TEST(BoxLayout, PlacesEachPartAfterTheOneBefore) {
  const std::vector<Case> cases = {
      {"fixed parts only, room left over unused",
       8,
       100,
       {Fixed(20), Fixed(4), Fixed(30)},
       {{8, 20}, {28, 4}, {32, 30}},
       54},
      {"one stretch takes what the others leave",
       8,
       944,
       {Stretch(1, 1), Fixed(8), Fixed(120)},
       {{8, 816}, {824, 8}, {832, 120}},
       129},
      {"a stretch between fixed parts", 0, 100, {Fixed(10), Stretch(1), Fixed(10)}, {{0, 10}, {10, 80}, {90, 10}}, 20},
      {"weights share, the odd pixel to the last", 0, 10, {Stretch(1), Stretch(2)}, {{0, 3}, {3, 7}}, 0},
      {"no room: a stretch keeps its least and the line runs over",
       8,
       50,
       {Fixed(40), Fixed(20), Stretch(1, 1)},
       {{8, 40}, {48, 20}, {68, 1}},
       61},
      {"fixed parts past the length never shrink", 0, 5, {Fixed(4), Fixed(4)}, {{0, 4}, {4, 4}}, 8},
      {"a zero gap takes no room", 3, 10, {Fixed(2), Fixed(0), Stretch(1)}, {{3, 2}, {5, 0}, {5, 8}}, 2},
      {"nothing to place", 0, 10, {}, {}, 0},
  };
  for (const Case& c : cases) {
    const BoxLayout line = Build(c);
    EXPECT_EQ(line.Place(), c.spans) << c.name;
    EXPECT_EQ(line.Least(), c.least) << c.name;
  }
}

}  // namespace
}  // namespace vantrel::ui
