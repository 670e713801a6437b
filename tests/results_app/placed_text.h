#pragma once
// A text a chart's layout placed, found by what it says; none when it placed no such text.
#include <string>

#include "results_app/bar_chart.h"

namespace vantrel::results_app {

template <typename Geometry>
const PlacedText* FindText(const Geometry& geometry, const std::string& text) {
  for (const PlacedText& placed : geometry.texts) {
    if (placed.text == text) return &placed;
  }
  return nullptr;
}
// The text found points into the layout: a layout made for the call would be gone before it is read.
template <typename Geometry>
const PlacedText* FindText(const Geometry&& geometry, const std::string& text) = delete;

}  // namespace vantrel::results_app
