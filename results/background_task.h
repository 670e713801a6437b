#pragma once
// Work a window hands to a thread of its own so that its own thread goes on answering: the export
// of a long list, a sort of a million runs. Its progress is in atomic counters, it can be stopped
// at any time (the work looks at `cancel` as it goes), and its end is passed on by `on_done`.
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace vantrel::results {

// How far a task has come, and the way to stop it: shared with the thread that works.
struct TaskProgress {
  explicit TaskProgress(std::size_t total_steps) : total(total_steps) {}
  std::atomic<bool> cancel{false};
  std::atomic<std::size_t> done{0};  // of `total` steps (runs, say)
  std::size_t total = 0;
};

class BackgroundTask {
 public:
  // Starts `work` at once on a thread of its own; it returns whether it did what it was for (false
  // when it stopped before, say). `on_done` runs on that thread once the work has ended, stopped or
  // not; it must only pass the news on, for example by posting a message.
  BackgroundTask(std::size_t total, std::function<bool(TaskProgress&)> work, std::function<void()> on_done = {});
  // Stops the work and waits for its thread.
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  const TaskProgress& progress() const { return progress_; }
  void Stop() { progress_.cancel = true; }
  bool Stopped() const { return progress_.cancel; }
  bool Done() const;
  // Once Done(): throws what the work threw, else returns what it returned.
  bool Finish();

 private:
  TaskProgress progress_;
  std::function<void()> on_done_;
  mutable std::mutex mutex_;
  bool done_ = false;         // under mutex_
  bool whole_ = false;        // under mutex_
  std::exception_ptr error_;  // under mutex_
  std::thread thread_;        // last: started once everything else is there
};

}  // namespace vantrel::results
