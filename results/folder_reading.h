#pragma once
// The statistics folder read on a thread of its own, so that the window goes on answering while a
// large or hostile folder is read. The result is handed over whole, once; the reading can be
// stopped at any time and stops after the piece of a file in hand.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/chart_folder.h"
#include "results/chart_folder_reader.h"

namespace vantrel::results {

class FolderReading {
 public:
  // Starts reading at once. `on_start` runs first on the reading thread (to lower its priority,
  // say, so that a window's thread always goes first). `on_done` runs on the reading thread once the
  // result can be taken (not when the reading was stopped); it must only pass the news on, for
  // example by posting a message. `folder` must outlive the reading. `previous_journal`, the journal
  // of the reading before, stands in for a journal that cannot be read now (ReadChartFolder).
  // `prepare` runs on the reading thread with the result before it is handed over, for the work a
  // window would otherwise do on its own thread (the list put together and sorted, say); what it
  // throws is what Take() throws.
  FolderReading(platform::ChartFolder& folder, std::string path, std::function<void()> on_done,
                std::function<void()> on_start = {}, std::shared_ptr<const Journal> previous_journal = nullptr,
                std::function<void(FolderCharts&)> prepare = {});
  // Stops the reading and waits for its thread.
  ~FolderReading();
  FolderReading(const FolderReading&) = delete;
  FolderReading& operator=(const FolderReading&) = delete;

  const std::string& path() const { return path_; }
  const ReadingProgress& progress() const { return progress_; }
  void Stop() { progress_.cancel = true; }
  bool Done() const;
  // The result, once Done(). Throws what the reading threw: Error when the folder cannot be
  // listed, Error "Out of memory while reading the statistics folder ..." when memory ran out
  // outside any one file.
  FolderCharts Take();

 private:
  void Read(platform::ChartFolder& folder, const std::function<void()>& on_start);

  std::string path_;
  std::function<void()> on_done_;
  std::shared_ptr<const Journal> previous_journal_;
  std::function<void(FolderCharts&)> prepare_;
  ReadingProgress progress_;
  mutable std::mutex mutex_;
  std::optional<FolderCharts> result_;  // under mutex_
  std::exception_ptr error_;            // under mutex_
  bool done_ = false;                   // under mutex_
  std::thread thread_;                  // last: started once everything else is there
};

}  // namespace vantrel::results
