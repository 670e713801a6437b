#pragma once
#include <string>
#include <utility>
#include <vector>

#include "run/custom_detail.h"

namespace vantrel::run {

using KeyValue = std::pair<std::string, std::string>;
using Writes = std::vector<KeyValue>;

// The 38 (key, value) pairs of level-detail column `position` (0..4), in row order.
Writes DetailWrites(int position);
// The 17 texture-group (key, value) pairs of texture-detail column `position` (0..4), in row order.
Writes TextureWrites(int position);
// The toggles in list order ("True"/"False"), then the six value settings in order.
Writes CustomWrites(const CustomDetailSettings& settings);

}  // namespace vantrel::run
