#pragma once
// The charts' colours as plain values, so that the window and a saved report draw alike.
#include <cstddef>
#include <iterator>

namespace vantrel::results_app {

struct Rgb {
  unsigned char red = 0, green = 0, blue = 0;
};

// The bars' and points' colours, series by series; the last one serves any further series.
inline constexpr Rgb kSeriesRgb[] = {{0x2f, 0x6d, 0xb5}, {0xe0, 0x7b, 0x1f}};
// A series' band of one standard deviation either side of its mean: its colour, a quarter strong
// on white, so that the points and the mean line stand out on it.
inline constexpr Rgb kBandRgb[] = {{0xcb, 0xdb, 0xed}, {0xf7, 0xde, 0xc7}};
inline constexpr Rgb kGridRgb{0xdd, 0xdd, 0xdd};
// The difference's strip: the margin's band, pale, and the interval and 0 in dark grey on it.
inline constexpr Rgb kMarginBandRgb{0xe4, 0xee, 0xe0};
inline constexpr Rgb kIntervalRgb{0x33, 0x33, 0x33};

constexpr Rgb SeriesRgb(std::size_t series) {
  return kSeriesRgb[series < std::size(kSeriesRgb) ? series : std::size(kSeriesRgb) - 1];
}
constexpr Rgb BandRgb(std::size_t series) {
  return kBandRgb[series < std::size(kBandRgb) ? series : std::size(kBandRgb) - 1];
}

}  // namespace vantrel::results_app
