/*
 * Runs its owner window's timer, with running_ making a repeated Start or Stop do nothing.
 */
#include "ui/timer.h"

#include "ui/window.h"

namespace vantrel::ui {

void Timer::Start() {
  if (running_) return;
  running_ = owner_.StartTimer(id(), interval_, [this] { Tick(); });
}

void Timer::Stop() {
  if (!running_) return;
  owner_.StopTimer(id());
  running_ = false;
}

}  // namespace vantrel::ui
