#pragma once

namespace vantrel::platform {

// The local time of the machine, with its offset from UTC at that moment.
struct ClockTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int utc_offset_minutes = 0;  // east of UTC is positive
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual ClockTime Now() = 0;
};

}  // namespace vantrel::platform
