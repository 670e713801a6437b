#pragma once
#include "platform/clock.h"

namespace vantrel::platform::win32 {

class Win32Clock : public Clock {
 public:
  // The offset is the one in force at this moment, daylight saving time included.
  ClockTime Now() override;
};

}  // namespace vantrel::platform::win32
