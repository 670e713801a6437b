#pragma once
// The lists written to CSV files: the run list as shown, on a thread of its own with its progress
// above the report (Esc stops it before anything is written), and the series table.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/export_file.h"
#include "results/background_task.h"
#include "results/run_order.h"
#include "results/run_settings.h"
#include "results/series.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vantrel::results_app {

class ListExport {
 public:
  // What the export tells the window that shows the lists.
  class Host {
   public:
    // The export's line above the report; empty once it has ended.
    virtual void ShowExportLine(std::string line) = 0;
    // An export started or ended: Running() says which.
    virtual void ExportChanged() = 0;

   protected:
    ~Host() = default;
  };

  // Posted to the window once an export's thread has ended: the window passes it to Done().
  static constexpr UINT kDone = WM_APP + 21;

  ListExport(ui::Window& window, Host& host, platform::SaveDialog& save_dialog, platform::FileWriter& writer);

  // Asks where to save the rows of `listed`, and writes them there; one export at a time.
  void ExportList(std::shared_ptr<const results::ListedRuns> listed, std::vector<std::size_t> rows);
  // Asks where to save the series table, and writes it there.
  void ExportSeries(const std::vector<results::Series>& series);
  void Done();
  // Esc: an export under way stops before it writes; false when none was under way.
  bool Stop();
  // The window closes: an export under way stops before it writes.
  void Abandon();
  bool Running() const { return task_ != nullptr; }

 private:
  void ShowProgress();

  ui::Window& window_;
  Host& host_;
  platform::SaveDialog& save_dialog_;
  platform::FileWriter& writer_;
  ui::Timer timer_;
  std::string path_;
  std::unique_ptr<results::BackgroundTask> task_;
};

}  // namespace vantrel::results_app
