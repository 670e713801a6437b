/*
 * Runs a system timer on its form's window; running_ makes repeated starts and stops harmless.
 */
#include "app/ui/timer.h"

#include "app/ui/form.h"

namespace vantrel::app::ui {

Timer::Timer(Form& owner, UINT interval_ms) : owner_(owner), interval_(interval_ms) { owner.Register(*this); }

void Timer::Start() {
  if (running_) return;
  running_ = SetTimer(owner_.hwnd(), id(), interval_, nullptr) != 0;
}

void Timer::Stop() {
  if (!running_) return;
  // Without a window only the flag needs clearing.
  if (owner_.hwnd() != nullptr) KillTimer(owner_.hwnd(), id());
  running_ = false;
}

}  // namespace vantrel::app::ui
