#pragma once
// The banner picture: decoded from JPEG into a 32-bit top-down pixel block that a DIB section can
// take as it is, and the size it is drawn at. No operating-system calls here.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::resources {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgrx;  // rows top to bottom, 4 bytes a pixel: blue, green, red, unused
};

// Throws platform::Error when the data is not a picture libjpeg can read.
Bitmap DecodeJpeg(const std::uint8_t* data, std::size_t size);

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The size a picture is drawn at inside a control: one larger than the control is scaled down
// keeping its proportions, each side cut to whole pixels; one that fits keeps its own size.
// A 400 x 200 picture in a 319 x 161 control is drawn 319 x 159.
Size ScaledSize(Size picture, Size control);

}  // namespace vantrel::resources
