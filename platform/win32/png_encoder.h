#pragma once
// A picture as PNG through the system's own encoder (the Windows Imaging Component), which is
// loaded at the first picture: a session without one never loads it.
#include <cstddef>
#include <string>
#include <vector>

namespace vantrel::platform::win32 {

// Rows from the top, three bytes a pixel (blue, green, red), each row `stride` bytes long, as a
// 24-bit top-down DIB section holds them.
struct Pixels {
  int width = 0, height = 0;
  std::size_t stride = 0;
  std::vector<unsigned char> bytes;
};

// The PNG file's bytes. Throws Error with the user's message when the system has no encoder.
std::string EncodePng(const Pixels& pixels);

}  // namespace vantrel::platform::win32
