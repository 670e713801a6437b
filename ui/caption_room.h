#pragma once
// Keeps every caption whole when the window font is wider than the one a layout was drawn for
// (another system's Tahoma, a larger display setting). One rule for every window, as plain
// geometry: places in pixels and the widths the captions measure, nothing of the system's.
//
// The order, for each caption that does not fit, taken from left to right:
//   1. A caption that fits keeps its designed place and size exactly. It fits when its control
//      is as wide as the caption needs and what it draws ends before the next thing on its row
//      (or the parent's right edge).
//   2. A control whose own box is too narrow but has room to its right (a check box) widens.
//   3. Otherwise it grows to the left into free space, keeping its right end where the room
//      ends: at its neighbour, or at the parent's edge (a label in a corner keeps its right edge).
//      Free space ends at the next thing to the left, or a margin from the parent's left edge.
//   4. Still short: the neighbours to its right on its row move right by the missing pixels, and
//      with them the controls lined up with them (same left edge), so columns stay lined up.
//   5. Whatever then ends past the parent's right edge says by how much the window must grow:
//      the last resort.
// Then a caption's control (a label, a check box) whose box reaches past its caption to the next
// thing on its row ends there, so that no control's window lies over another's visible part.
#include <vector>

namespace vantrel::ui::caption_room {

// A rectangle in pixels of the parent's client area.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  bool operator==(const Box&) const = default;
};

// What a control covers of its box.
enum class Covers {
  kBox,      // all of it: inputs, lists, flat buttons
  kCaption,  // its caption from the box's left edge, nothing after it: labels, check boxes
  kNothing,  // nothing others must keep clear of: a picture captions are drawn over
};

struct Piece {
  Box box;  // the designed place
  Covers covers = Covers::kBox;
  int need = 0;        // the width its caption needs from the box's left edge; 0 without a caption
  bool fixed = false;  // placed by its window, never moved here (it still takes room)
};

struct Fitted {
  std::vector<Box> boxes;  // every piece's place, in the order given
  int extra_width = 0;     // how much wider the parent must be for every caption to be whole
};

// `margin`: the room kept free at the parent's left edge when a caption grows left.
Fitted Fit(const std::vector<Piece>& pieces, int parent_width, int margin);

}  // namespace vantrel::ui::caption_room
