#include "ui/caption_room.h"

#include <algorithm>
#include <numeric>

namespace vantrel::ui::caption_room {
namespace {

bool SameRow(const Box& a, const Box& b) { return a.top < b.bottom && b.top < a.bottom; }

// What a piece draws on at `box`: a caption is cut at its control's edge.
Box Covered(const Piece& piece, const Box& box) {
  if (piece.covers == Covers::kBox) return box;
  if (piece.covers == Covers::kNothing) return {box.left, box.top, box.left, box.bottom};
  return {box.left, box.top, box.left + std::min(piece.need, box.Width()), box.bottom};
}

bool TakesRoom(const Piece& piece, const Box& box) {
  const Box covered = Covered(piece, box);
  return covered.right > covered.left;
}

// Moves right by `by` what stands on the row of piece `from` from `edge` on, and whatever is
// lined up with it (the same designed left edge).
void PushRight(std::vector<Box>& boxes, const std::vector<Piece>& pieces, std::size_t from, int edge, int by) {
  std::vector<bool> moved(pieces.size(), false);
  for (std::size_t j = 0; j < pieces.size(); ++j) {
    if (j == from || pieces[j].fixed || !TakesRoom(pieces[j], boxes[j])) continue;
    if (SameRow(boxes[j], boxes[from]) && boxes[j].left >= edge) moved[j] = true;
  }
  for (std::size_t j = 0; j < pieces.size(); ++j) {
    if (!moved[j]) continue;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (k != from && !pieces[k].fixed && pieces[k].covers != Covers::kNothing &&
          pieces[k].box.left == pieces[j].box.left) {
        moved[k] = true;
      }
    }
  }
  for (std::size_t j = 0; j < pieces.size(); ++j) {
    if (!moved[j]) continue;
    boxes[j].left += by;
    boxes[j].right += by;
  }
}

// A caption's control ends where the next thing on its row begins, never short of its caption:
// past its caption it draws nothing, but its window would still paint its background over what it
// reaches (the box of the check box beside it) and take that box's clicks.
void CutAtNeighbours(std::vector<Box>& boxes, const std::vector<Piece>& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].covers != Covers::kCaption || pieces[i].fixed || !TakesRoom(pieces[i], boxes[i])) continue;
    int next = boxes[i].right;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
      if (j == i || !TakesRoom(pieces[j], boxes[j])) continue;
      const Box other = Covered(pieces[j], boxes[j]);
      if (SameRow(other, boxes[i]) && other.left > boxes[i].left) next = std::min(next, other.left);
    }
    boxes[i].right = std::max(next, boxes[i].left + pieces[i].need);
  }
}

}  // namespace

Fitted Fit(const std::vector<Piece>& pieces, int parent_width, int margin) {
  Fitted fitted;
  for (const Piece& piece : pieces) fitted.boxes.push_back(piece.box);
  std::vector<std::size_t> order(pieces.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return pieces[a].box.left < pieces[b].box.left; });

  for (std::size_t i : order) {
    const Piece& piece = pieces[i];
    if (piece.need <= 0 || piece.fixed) continue;
    const Box at = fitted.boxes[i];
    const int width = std::max(at.Width(), piece.need);  // the control's width once its caption is whole
    const int span = piece.covers == Covers::kCaption ? piece.need : width;  // what it then draws on
    int room_right = parent_width;
    int room_left = margin;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
      if (j == i || !TakesRoom(pieces[j], fitted.boxes[j])) continue;
      const Box other = Covered(pieces[j], fitted.boxes[j]);
      if (!SameRow(other, at)) continue;
      if (other.left >= at.left)
        room_right = std::min(room_right, other.left);
      else
        room_left = std::max(room_left, other.right);
    }
    if (at.left + span <= room_right) {
      fitted.boxes[i].right = at.left + width;  // fits, or widens into the room it has
      continue;
    }
    const int left = std::max(std::min(at.left, room_left), room_right - span);
    const int missing = left + span - room_right;
    if (missing > 0) PushRight(fitted.boxes, pieces, i, room_right, missing);
    fitted.boxes[i] = {left, at.top, left + width, at.bottom};
  }

  CutAtNeighbours(fitted.boxes, pieces);

  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].fixed || !TakesRoom(pieces[i], fitted.boxes[i])) continue;
    if (fitted.boxes[i] == pieces[i].box && pieces[i].need <= 0) continue;  // as designed: not ours to judge
    const int right =
        pieces[i].covers == Covers::kCaption ? fitted.boxes[i].left + pieces[i].need : fitted.boxes[i].right;
    fitted.extra_width = std::max(fitted.extra_width, right - parent_width);
  }
  return fitted;
}

}  // namespace vantrel::ui::caption_room
