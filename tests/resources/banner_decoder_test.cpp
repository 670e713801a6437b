#include "resources/banner_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/error.h"

namespace vantrel::resources {
namespace {

std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DecodeJpeg, TheBannerIs400By200In32BitPixels) {
  const auto jpeg = ReadFile(BANNER_JPG);
  const Bitmap banner = DecodeJpeg(jpeg.data(), jpeg.size());
  EXPECT_EQ(banner.width, 400);
  EXPECT_EQ(banner.height, 200);
  EXPECT_EQ(banner.bgrx.size(), 400u * 200u * 4u);
}

TEST(DecodeJpeg, PixelsAreBlueGreenRedTopRowFirst) {
  // 16 x 16: the top eight rows pure red, the bottom eight pure blue. Swapped channels or
  // bottom-up rows show up as the wrong colour at the first and the last pixel.
  const auto jpeg = ReadFile(RED_OVER_BLUE_JPG);
  const Bitmap picture = DecodeJpeg(jpeg.data(), jpeg.size());
  ASSERT_EQ(picture.width, 16);
  ASSERT_EQ(picture.height, 16);
  auto near = [](int value, int expected) { return value >= expected - 8 && value <= expected + 8; };
  const std::uint8_t* top_left = picture.bgrx.data();
  const std::uint8_t* bottom_right = picture.bgrx.data() + picture.bgrx.size() - 4;
  EXPECT_TRUE(near(top_left[0], 0) && near(top_left[1], 0) && near(top_left[2], 255))
      << int(top_left[0]) << "," << int(top_left[1]) << "," << int(top_left[2]);
  EXPECT_TRUE(near(bottom_right[0], 255) && near(bottom_right[1], 0) && near(bottom_right[2], 0))
      << int(bottom_right[0]) << "," << int(bottom_right[1]) << "," << int(bottom_right[2]);
}

TEST(DecodeJpeg, ABrokenPictureThrowsInsteadOfEndingTheProgram) {
  const auto banner = ReadFile(BANNER_JPG);
  const std::vector<std::uint8_t> cut_in_half(banner.begin(), banner.begin() + banner.size() / 2);
  std::vector<std::uint8_t> no_frame_header = banner;  // the SOF0 marker turned into an unknown one
  for (std::size_t i = 0; i + 1 < no_frame_header.size(); ++i) {
    if (no_frame_header[i] == 0xFF && no_frame_header[i + 1] == 0xC0) {
      no_frame_header[i + 1] = 0xCF;
      break;
    }
  }
  const std::string text = "not a picture at all";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text", {text.begin(), text.end()}},
      {"only the start marker", {0xFF, 0xD8}},
      {"cut in half", cut_in_half},
      {"frame header damaged", no_frame_header},
  };
  for (const Case& c : cases) {
    try {
      DecodeJpeg(c.bytes.data(), c.bytes.size());
      ADD_FAILURE() << c.name << ": decoded without an error";
    } catch (const platform::Error& error) {
      EXPECT_NE(std::string(error.what()).find("The picture cannot be read: "), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
}

TEST(ScaledSize, ShrinksLargerPicturesKeepingProportionsAndLeavesSmallerOnes) {
  struct Case {
    Size picture, control, expected;
  };
  static constexpr Case kCases[] = {
      {{400, 200}, {319, 161}, {319, 159}},  // the banner in its control
      {{200, 100}, {319, 161}, {200, 100}},  // smaller: own size, never enlarged
      {{319, 161}, {319, 161}, {319, 161}},  // exactly fitting
      {{800, 100}, {319, 161}, {319, 39}},   // wide: width decides, 39.875 cut to 39
      {{100, 400}, {319, 161}, {40, 161}},   // tall: height decides, 40.25 cut to 40
      {{300, 200}, {319, 161}, {241, 161}},  // only the height too large
      {{400, 100}, {319, 161}, {319, 79}},   // only the width too large, 79.75 cut to 79
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    const Size got = ScaledSize(c.picture, c.control);
    EXPECT_EQ(got, c.expected) << "row " << i << ": got " << got.width << "x" << got.height;
  }
}

}  // namespace
}  // namespace vantrel::resources
