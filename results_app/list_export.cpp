#include "results_app/list_export.h"

#include "results/csv_export.h"
#include "results/run_settings.h"
#include "results/series_columns.h"

namespace vantrel::results_app {
namespace {

constexpr const char* kSuggestedExportName = "Frame-rate charts.csv";
constexpr const char* kSuggestedSeriesExportName = "Frame-rate series.csv";

}  // namespace

ListExport::ListExport(ui::Window& window, Host& host, platform::SaveDialog& save_dialog, platform::FileWriter& writer)
    : window_(window), host_(host), save_dialog_(save_dialog), writer_(writer), timer_(window, 250) {
  timer_.on_tick = [this] { ShowProgress(); };
}

void ListExport::ExportList(std::shared_ptr<const results::ListedRuns> listed, std::vector<std::size_t> rows) {
  if (task_) return;
  const auto path = save_dialog_.AskSavePath(kSuggestedExportName, platform::SavedKind::kCsv);
  if (!path) return;
  HWND window = window_.hwnd();
  path_ = *path;
  // The list as shown now: its runs shared, its order copied, whatever a Refresh or a sort does
  // meanwhile.
  task_ = std::make_unique<results::BackgroundTask>(
      rows.size(),
      [listed = std::move(listed), order = std::move(rows), path = *path,
       &writer = writer_](results::TaskProgress& progress) {
        const std::string csv = results::ExportListedCsv(*listed, order, &progress);
        if (progress.cancel) return false;
        // Written whole, however late a stop comes now.
        writer.WriteAll(path, csv);
        return true;
      },
      [window] { PostMessageW(window, kDone, 0, 0); });
  host_.ExportChanged();
  ShowProgress();
  timer_.Start();
}

void ListExport::ShowProgress() {
  if (!task_) return;
  const results::TaskProgress& progress = task_->progress();
  const std::size_t done = progress.done;
  host_.ShowExportLine(done < progress.total ? "Exporting the list to " + path_ + "... " + std::to_string(done) +
                                                   " of " + std::to_string(progress.total) + " runs (Esc stops it)"
                                             : "Writing " + path_ + "...");
}

void ListExport::Done() {
  if (!task_ || !task_->Done()) return;
  const std::unique_ptr<results::BackgroundTask> task = std::move(task_);
  timer_.Stop();
  host_.ExportChanged();
  host_.ShowExportLine("");
  if (!task->Finish()) host_.ShowExportLine("The export to " + path_ + " was stopped; nothing was written.");
}

bool ListExport::Stop() {
  if (!task_ || task_->Stopped()) return false;
  task_->Stop();
  return true;
}

void ListExport::Abandon() {
  if (task_) task_->Stop();
}

void ListExport::ExportSeries(const std::vector<results::Series>& series) {
  const auto path = save_dialog_.AskSavePath(kSuggestedSeriesExportName, platform::SavedKind::kCsv);
  if (!path) return;
  writer_.WriteAll(*path, results::ExportSeriesCsv(series));
}

}  // namespace vantrel::results_app
