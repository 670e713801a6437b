#pragma once
// Calendar times as the shared files write them: the engine's charts in the game machine's local
// time ("2008-01-15 20:31:07"), the run journal with the offset from UTC as well
// ("2026-12-14T20:15:03+01:00").
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::text {

struct Timestamp {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
};

// A local time with its offset from UTC.
struct LocalTime {
  Timestamp local;
  int utc_offset_minutes = 0;  // east of UTC is positive
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// "2008-01-15 20:31:07": sorts as text in time order.
std::string TimestampText(const Timestamp& time);

// "2026-12-14T20:15:03+01:00".
std::string LocalTimeText(const LocalTime& time);
// Reads what LocalTimeText writes ("Z" for a zero offset too); nullopt for anything else.
std::optional<LocalTime> ReadLocalTime(std::string_view text);

}  // namespace vantrel::text
