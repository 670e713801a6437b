#pragma once
// What a chart file's name tells: "<Map>-FPS-PC.log", and for fly-throughs possibly
// "<Map>-FlyThrough-FPS-PC.log".
#include <string>
#include <string_view>

#include "results/chart.h"

namespace vantrel::results {

struct FileNameFacts {
  std::string level;
  // kFlyThrough when the name holds "-FlyThrough-" or the level ends in "-FlyThrough"; nothing in
  // the name tells a bot match.
  Mode mode = Mode::kUnknown;
};

// `name` may carry folders before it. The level is what stands before the last "-FPS-", without
// "-FlyThrough"; a name without "-FPS-" gives its name without the extension.
FileNameFacts ReadFileName(std::string_view name);

}  // namespace vantrel::results
