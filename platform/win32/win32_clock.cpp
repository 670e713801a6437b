#include "platform/win32/win32_clock.h"

#include <windows.h>

namespace vantrel::platform::win32 {
namespace {

constexpr LONGLONG kTicksPerMinute = 60LL * 10000000LL;  // FILETIME counts 100 ns

LONGLONG Ticks(const FILETIME& time) {
  return static_cast<LONGLONG>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

}  // namespace

ClockTime Win32Clock::Now() {
  FILETIME utc_ticks;
  GetSystemTimeAsFileTime(&utc_ticks);
  SYSTEMTIME utc, local;
  FileTimeToSystemTime(&utc_ticks, &utc);
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) local = utc;
  FILETIME local_ticks;
  SystemTimeToFileTime(&local, &local_ticks);
  // Both times are of one instant; the milliseconds lost on the way are rounded away.
  const LONGLONG difference = Ticks(local_ticks) - Ticks(utc_ticks);
  const LONGLONG half = difference < 0 ? -kTicksPerMinute / 2 : kTicksPerMinute / 2;
  return {local.wYear,
          local.wMonth,
          local.wDay,
          local.wHour,
          local.wMinute,
          local.wSecond,
          static_cast<int>((difference + half) / kTicksPerMinute)};
}

}  // namespace vantrel::platform::win32
