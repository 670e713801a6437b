#include "text/timestamp.h"

#include <cstdio>

namespace vantrel::text {
namespace {

// `count` decimal digits at `at`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool Expect(std::string_view text, std::size_t at, char c) { return at < text.size() && text[at] == c; }

}  // namespace

std::string TimestampText(const Timestamp& time) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return text;
}

std::string LocalTimeText(const LocalTime& time) {
  const Timestamp& t = time.local;
  const int offset = time.utc_offset_minutes < 0 ? -time.utc_offset_minutes : time.utc_offset_minutes;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, time.utc_offset_minutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

std::optional<LocalTime> ReadLocalTime(std::string_view text) {
  LocalTime time;
  Timestamp& t = time.local;
  t.year = Digits(text, 0, 4);
  t.month = Digits(text, 5, 2);
  t.day = Digits(text, 8, 2);
  t.hour = Digits(text, 11, 2);
  t.minute = Digits(text, 14, 2);
  t.second = Digits(text, 17, 2);
  if (!Expect(text, 4, '-') || !Expect(text, 7, '-') || !Expect(text, 10, 'T') || !Expect(text, 13, ':') ||
      !Expect(text, 16, ':')) {
    return std::nullopt;
  }
  if (t.year < 0 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
      t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60) {
    return std::nullopt;
  }
  if (text.size() == 20 && text[19] == 'Z') return time;
  const int hours = Digits(text, 20, 2);
  const int minutes = Digits(text, 23, 2);
  if (text.size() != 25 || !(Expect(text, 19, '+') || Expect(text, 19, '-')) || !Expect(text, 22, ':') || hours < 0 ||
      hours > 23 || minutes < 0 || minutes > 59) {
    return std::nullopt;
  }
  time.utc_offset_minutes = (text[19] == '-' ? -1 : 1) * (hours * 60 + minutes);
  return time;
}

}  // namespace vantrel::text
