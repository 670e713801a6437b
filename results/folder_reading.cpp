/*
 * Reads a statistics folder on a thread of its own and holds the charts or the error until Take
 * collects them. The mutex guards the outcome, while progress_ carries the request to cancel.
 */
#include "results/folder_reading.h"

#include <new>

#include "platform/error.h"

namespace vantrel::results {

// The thread may run before the constructor returns, so thread_ must be initialised after every
// member Read uses. `folder` is held by reference and must outlive the thread.
FolderReading::FolderReading(platform::ChartFolder& folder, std::string path, std::function<void()> on_done,
                             std::function<void()> on_start, std::shared_ptr<const Journal> previous_journal,
                             std::function<void(FolderCharts&)> prepare)
    : path_(std::move(path)),
      on_done_(std::move(on_done)),
      previous_journal_(std::move(previous_journal)),
      prepare_(std::move(prepare)),
      thread_([this, &folder, on_start = std::move(on_start)] { Read(folder, on_start); }) {}

FolderReading::~FolderReading() {
  Stop();
  thread_.join();
}

void FolderReading::Read(platform::ChartFolder& folder, const std::function<void()>& on_start) {
  std::optional<FolderCharts> result;
  std::exception_ptr error;
  try {
    if (on_start) on_start();
    result = ReadChartFolder(folder, path_, &progress_, previous_journal_);
    if (prepare_ && !progress_.cancel) prepare_(*result);
  } catch (const std::bad_alloc&) {
    error = std::make_exception_ptr(platform::Error("Out of memory while reading the statistics folder " + path_));
  } catch (...) {
    error = std::current_exception();
  }
  // A cancelled reading publishes nothing: Done stays false and on_done_ is not called.
  if (progress_.cancel) return;
  {
    const std::lock_guard lock(mutex_);
    result_ = std::move(result);
    error_ = error;
    done_ = true;
  }
  // Called on the reading thread after the lock is released, so the callback can call Done or Take
  // without a deadlock.
  if (on_done_) on_done_();
}

bool FolderReading::Done() const {
  const std::lock_guard lock(mutex_);
  return done_;
}

// Call it once, after Done is true: the result is moved out, and without an error it must be
// there.
FolderCharts FolderReading::Take() {
  const std::lock_guard lock(mutex_);
  if (error_) std::rethrow_exception(error_);
  FolderCharts charts = std::move(*result_);
  result_.reset();
  return charts;
}

}  // namespace vantrel::results
