#pragma once
// Waiting in window tests: this thread's messages keep being handled while a condition is awaited,
// so the windows under test go on working (timers, paints, starting the game), and the wait ends
// as soon as the condition holds.
#include <windows.h>

#include <functional>

#include "ui/message_loop.h"

namespace vantrel::test_support {

// Generous: under emulation and beside other test runs, everything can be many times slower.
inline constexpr DWORD kPatienceMs = 120000;

// Handles messages one at a time, checking `done` before each, so that it sees every timer tick;
// false when `done` did not hold within `limit_ms`. Each goes the way the program's message loop
// sends it, keyboard handling of the windows included.
inline bool PumpUntil(const std::function<bool()>& done, DWORD limit_ms = kPatienceMs) {
  const ULONGLONG deadline = GetTickCount64() + limit_ms;
  while (!done()) {
    if (GetTickCount64() >= deadline) return false;
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ui::Deliver(message);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
  return true;
}

}  // namespace vantrel::test_support
