// The rule that keeps captions whole, as geometry: each case a small layout, the width its
// captions measure, and where everything must end up.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/caption_room.h"

namespace vantrel::ui::caption_room {

// Lets a failed comparison print boxes as coordinates. GoogleTest finds it by argument-dependent
// lookup, so it stays outside the unnamed namespace below.
void PrintTo(const Box& box, std::ostream* out) {
  *out << "{" << box.left << "," << box.top << " - " << box.right << "," << box.bottom << "}";
}

namespace {

// Growing left stops this far from the parent's left edge. A caption of 150 pixels that should end
// at 143 would start at -7; it starts at 4 instead, ends at 154, and the input moves there.
constexpr int kMargin = 4;

// As wide as its caption needs, so a label is never short by itself: only a neighbour or the
// parent's edge makes it move.
Piece Label(int left, int top, int need) { return {{left, top, left + need, top + 13}, Covers::kCaption, need}; }
// A need of 0 means there is no caption to keep whole; the input only takes up room and can be
// pushed.
Piece Input(int left, int top, int width) { return {{left, top, left + width, top + 21}, Covers::kBox, 0}; }
// Width and need are separate here: a need above the width is a caption cut by its own control,
// one below it leaves blank room that a neighbour may overlap.
Piece Check(int left, int top, int width, int need) {
  return {{left, top, left + width, top + 17}, Covers::kCaption, need};
}

struct Case {
  std::string name;
  std::vector<Piece> pieces;
  int parent_width;
  // One box for each piece, in the order of the pieces.
  std::vector<Box> expected;
  // Pixels the parent must gain, 0 when all fits: an input pushed to end at 277 in a parent of 266
  // asks for 11.
  int extra_width;
};

TEST(CaptionRoom, EachCaptionIsWholeByTheFirstStepThatMakesRoom) {
  const Case kCases[] = {
      {"fits: nothing moves", {Label(48, 12, 50), Input(104, 9, 145)}, 321, {{48, 12, 98, 25}, {104, 9, 249, 30}}, 0},
      {"fits exactly up to its neighbour",
       {Label(48, 12, 56), Input(104, 9, 145)},
       321,
       {{48, 12, 104, 25}, {104, 9, 249, 30}},
       0},
      {"grows left into free space, its right end at the input",
       {Label(48, 35, 65), Input(104, 32, 145)},
       321,
       {{39, 35, 104, 48}, {104, 32, 249, 53}},
       0},
      {"ends at the parent's right edge: grows left, keeping that edge",
       {{{1, 1, 320, 161}, Covers::kNothing, 0}, Label(237, 1, 94)},
       321,
       {{1, 1, 320, 161}, {227, 1, 321, 14}},
       0},
      {"no free space left: the input moves right by the missing pixels",
       {Label(7, 162, 150), Input(143, 159, 115)},
       300,
       {{4, 162, 154, 175}, {154, 159, 269, 180}},
       0},
      {"the input moves, and the inputs lined up with it move along",
       {Label(7, 162, 150), Input(143, 159, 115), Label(7, 186, 60), Input(143, 183, 115)},
       300,
       {{4, 162, 154, 175}, {154, 159, 269, 180}, {7, 186, 67, 199}, {154, 183, 269, 204}},
       0},
      {"no room for the input: the window grows by what is missing",
       {Label(7, 162, 158), Input(143, 159, 115)},
       266,
       {{4, 162, 162, 175}, {162, 159, 277, 180}},
       11},
      {"nothing to push and no free space: the window grows",
       {Input(0, 0, 200), Label(200, 3, 130)},
       321,
       {{0, 0, 200, 21}, {200, 3, 330, 16}},
       9},
      {"free space ends at the control on the left",
       {Label(10, 3, 30), Label(60, 3, 85), Input(120, 0, 100)},
       321,
       {{10, 3, 40, 16}, {40, 3, 125, 16}, {125, 0, 225, 21}},
       0},
      {"check boxes whose boxes overlap by design keep their places, each cut where the next begins",
       {Check(104, 31, 57, 51), Check(156, 30, 62, 55), Check(216, 30, 49, 45)},
       317,
       {{104, 31, 156, 48}, {156, 30, 216, 47}, {216, 30, 265, 47}},
       0},
      {"a check box whose caption needs all the room up to the next one is not cut into",
       {Check(104, 31, 57, 52), Check(156, 30, 62, 60), Check(216, 30, 49, 45)},
       317,
       {{104, 31, 156, 48}, {156, 30, 216, 47}, {216, 30, 265, 47}},
       0},
      {"a check box short of its caption widens into the room to its right",
       {Check(104, 31, 57, 51), Check(156, 30, 62, 64), Check(230, 30, 49, 45)},
       317,
       {{104, 31, 156, 48}, {156, 30, 220, 47}, {230, 30, 279, 47}},
       0},
      {"a check box whose caption would run under the next one grows left, and the one before ends there",
       {Check(120, 36, 66, 51), Check(180, 35, 71, 73), Check(249, 35, 57, 45)},
       366,
       {{120, 36, 176, 53}, {176, 35, 249, 52}, {249, 35, 306, 52}},
       0},
      {"check boxes pushed right: each one before ends at the next one's new place",
       {Input(0, 29, 100), Check(104, 31, 57, 60), Check(156, 30, 62, 55), Check(216, 30, 49, 45)},
       317,
       {{0, 29, 100, 50}, {100, 31, 160, 48}, {160, 30, 220, 47}, {220, 30, 269, 47}},
       0},
      {"a flat button short of its caption grows as a label does: left, then pushing the next one",
       {{{8, 8, 88, 31}, Covers::kBox, 95}, {{96, 8, 206, 31}, Covers::kBox, 90}},
       800,
       {{4, 8, 99, 31}, {99, 8, 209, 31}},
       0},
      {"rows apart do not meet",
       {Label(7, 234, 150), Input(143, 248, 115)},
       266,
       {{7, 234, 157, 247}, {143, 248, 258, 269}},
       0},
      {"a control its window places takes room all the same",
       {Label(48, 12, 65), {{104, 9, 249, 30}, Covers::kBox, 0, true}},
       321,
       {{39, 12, 104, 25}, {104, 9, 249, 30}},
       0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Fitted fitted = Fit(c.pieces, c.parent_width, kMargin);
    EXPECT_EQ(fitted.boxes, c.expected);
    EXPECT_EQ(fitted.extra_width, c.extra_width);
  }
}

}  // namespace
}  // namespace vantrel::ui::caption_room
