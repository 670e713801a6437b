/*
 * Runs the given work on its own thread and keeps its result or exception for Finish to hand to
 * the caller.
 */
#include "results/background_task.h"

namespace vantrel::results {

BackgroundTask::BackgroundTask(std::size_t total, std::function<bool(TaskProgress&)> work,
                               std::function<void()> on_done)
    : progress_(total), on_done_(std::move(on_done)), thread_([this, work = std::move(work)] {
        std::exception_ptr error;
        bool whole = false;
        try {
          whole = work(progress_);
        } catch (...) {
          error = std::current_exception();
        }
        {
          const std::lock_guard lock(mutex_);
          error_ = error;
          whole_ = whole;
          done_ = true;
        }
        // Called after done_ is set and with the mutex released, so on_done may itself ask Done()
        // or Finish().
        if (on_done_) on_done_();
      }) {}

BackgroundTask::~BackgroundTask() {
  // Without the cancel first, join would wait for the work's full length.
  Stop();
  thread_.join();
}

bool BackgroundTask::Done() const {
  const std::lock_guard lock(mutex_);
  return done_;
}

bool BackgroundTask::Finish() {
  const std::lock_guard lock(mutex_);
  if (error_) std::rethrow_exception(error_);
  return whole_;
}

}  // namespace vantrel::results
