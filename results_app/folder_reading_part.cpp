#include "results_app/folder_reading_part.h"

#include <cstdio>
#include <numeric>

#include "results/chart_folder_reader.h"
#include "results_app/folder_report.h"
#include "results_app/list_sort.h"
#include "run/locations.h"

namespace vantrel::results_app {
namespace {

std::string Megabytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

}  // namespace

FolderReadingPart::FolderReadingPart(ui::Window& window, Host& host, platform::Folders& folders,
                                     platform::ChartFolder& charts)
    : window_(window), host_(host), folders_(folders), charts_(charts), timer_(window, 250) {
  timer_.on_tick = [this] { ShowProgress(); };
}

void FolderReadingPart::Start(int column, results::Direction direction,
                              std::shared_ptr<const results::Journal> journal) {
  reading_.reset();
  folder_ = run::StatsDir(folders_);
  HWND window = window_.hwnd();
  auto prepared = std::make_shared<PreparedList>();
  prepared->column = column;
  prepared->direction = direction;
  reading_ = std::make_unique<results::FolderReading>(
      charts_, folder_, [window] { PostMessageW(window, kDone, 0, 0); },
      // Reading is background work: the window's thread goes first whenever both want the processor.
      [] { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }, std::move(journal),
      [prepared, folder = folder_](results::FolderCharts& charts) {
        prepared->empty_message = results::EmptyListMessage(charts, folder);
        prepared->folder_report = FolderReport(charts, folder);
        results::ListedRuns listed = results::ListRuns(std::move(charts.list.runs), charts.journal, charts.join);
        results::NumberSeriesRuns(listed, charts.series);
        prepared->listed = std::make_shared<const results::ListedRuns>(std::move(listed));
        prepared->order.resize(prepared->listed->size());
        std::iota(prepared->order.begin(), prepared->order.end(), std::size_t{0});
        SortListed(prepared->order, *prepared->listed, prepared->column, prepared->direction);
      });
  prepared_ = std::move(prepared);
  ShowProgress();
  timer_.Start();
}

void FolderReadingPart::ShowProgress() {
  if (!reading_) return;
  const results::ReadingProgress& progress = reading_->progress();
  std::string text = "Reading the statistics folder " + folder_ + "...";
  if (const std::size_t files = progress.files; files > 0) {
    text.append(1, ' ').append(std::to_string(progress.files_read)).append(" of ").append(std::to_string(files));
    text.append(files == 1 ? " chart file" : " chart files").append(", ").append(Megabytes(progress.bytes_read));
    text.append(" read");
  }
  host_.ShowReadingProgress(text);
}

void FolderReadingPart::Done() {
  if (!reading_ || !reading_->Done()) return;  // news of a reading since stopped
  const std::unique_ptr<results::FolderReading> reading = std::move(reading_);
  timer_.Stop();
  results::FolderCharts charts;
  try {
    charts = reading->Take();
  } catch (...) {
    host_.ReadingFailed();
    throw;
  }
  // Made ready on the reading's thread (when memory ran out there, Take() threw and the list read
  // before stays): only moved in.
  const std::shared_ptr<PreparedList> prepared = std::move(prepared_);
  prepared->series = std::move(charts.series);
  host_.TakeList(std::move(*prepared));
}

void FolderReadingPart::Abandon() {
  if (reading_) reading_->Stop();
}

}  // namespace vantrel::results_app
