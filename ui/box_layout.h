#pragma once
// Places the parts of a row or a column, one after another along a line: some at a size of their
// own, gaps between them, and the rest sharing what those leave. Plain arithmetic in pixels, so
// that a window's layout says what goes where instead of summing widths by hand.
#include <vector>

namespace vantrel::ui {

// Where a part lies along the line: from `start`, `size` pixels.
struct Span {
  int start = 0;
  int size = 0;
  int end() const { return start + size; }
  bool operator==(const Span&) const = default;
};

class BoxLayout {
 public:
  BoxLayout(int start, int length) : start_(start), length_(length) {}

  // A part of its own size; each answers its index in Place()'s spans.
  int Fixed(int size) { return Add({size, 0, 0}); }
  // A part that takes its weight's share of what the fixed parts and gaps leave, and never less
  // than `least` (then the line runs past its length).
  int Stretch(int weight = 1, int least = 0) { return Add({0, weight, least}); }
  // Room between parts; it has a span like any part.
  int Gap(int size) { return Fixed(size); }

  // The fixed parts and gaps with each stretching part's least, summed: the least room a window
  // gives the line.
  int Least() const;
  // The parts in order. What the weights cannot share evenly goes to the last stretching part.
  std::vector<Span> Place() const;

 private:
  struct Part {
    int size, weight, least;
  };
  int Add(Part part) {
    parts_.push_back(part);
    return static_cast<int>(parts_.size()) - 1;
  }

  int start_;
  int length_;
  std::vector<Part> parts_;
};

}  // namespace vantrel::ui
