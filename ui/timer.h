#pragma once
// A timer of a window: ticks arrive through the message loop, as WM_TIMER of the window.
#include <functional>

#include <windows.h>

namespace vantrel::ui {

class Window;

class Timer {
 public:
  Timer(Window& owner, UINT interval_ms) : owner_(owner), interval_(interval_ms) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Stop(); }

  // Starting a running timer keeps it running.
  void Start();
  void Stop();
  bool Running() const { return running_; }
  UINT interval() const { return interval_; }
  UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }

  void Tick() {
    if (on_tick) on_tick();
  }
  std::function<void()> on_tick;

 private:
  Window& owner_;
  UINT interval_;
  bool running_ = false;
};

}  // namespace vantrel::ui
