#pragma once
// Readable values in failure messages.
#include <ostream>

#include "results/chart.h"

namespace vantrel::text {

inline void PrintTo(const Timestamp& time, std::ostream* out) { *out << TimestampText(time); }

}  // namespace vantrel::text

namespace vantrel::results {

inline void PrintTo(Mode mode, std::ostream* out) { *out << ModeText(mode); }
inline void PrintTo(const Bucket& b, std::ostream* out) {
  *out << "{" << b.low << " - " << b.high << ", time " << b.time_percent << ", frame " << b.frame_percent << "}";
}

}  // namespace vantrel::results
