#pragma once
// The statistics folder read off the window's thread, its progress in the report, and the list it
// makes ready there (put together and sorted) for the window to move in once it is done.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart_folder.h"
#include "platform/folders.h"
#include "results/folder_reading.h"
#include "results/run_order.h"
#include "results/run_settings.h"
#include "results/series.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vantrel::results_app {

// What a reading's thread makes ready for the window to take over: everything that costs time on
// a long list, so that the window's thread only moves it in.
struct PreparedList {
  std::string empty_message, folder_report;
  std::shared_ptr<const results::ListedRuns> listed;
  std::vector<std::size_t> order;  // sorted by `column` in `direction`
  int column = 0;
  results::Direction direction = results::Direction::kDescending;
  std::vector<results::Series> series;
};

class FolderReadingPart {
 public:
  // What the reading tells the window that shows the list.
  class Host {
   public:
    // A reading has started, or is under way: `text` says how far it is.
    virtual void ShowReadingProgress(const std::string& text) = 0;
    // The reading failed (its error goes on to the error box): the list read before stays.
    virtual void ReadingFailed() = 0;
    // The reading is done: the new list, to move in.
    virtual void TakeList(PreparedList list) = 0;

   protected:
    ~Host() = default;
  };

  // Posted by the reading's thread once its list can be taken: the window passes it to Done().
  static constexpr UINT kDone = WM_APP + 20;

  FolderReadingPart(ui::Window& window, Host& host, platform::Folders& folders, platform::ChartFolder& charts);

  // Reads the folder anew, the list sorted by `column` in `direction`; a reading under way is
  // stopped. `journal` is the one read before, which stands in for one that cannot be read now.
  void Start(int column, results::Direction direction, std::shared_ptr<const results::Journal> journal);
  void Done();
  // The window closes: the reading stops after the piece in hand.
  void Abandon();
  bool Running() const { return reading_ != nullptr; }
  // The folder read last.
  const std::string& folder() const { return folder_; }

 private:
  void ShowProgress();

  ui::Window& window_;
  Host& host_;
  platform::Folders& folders_;
  platform::ChartFolder& charts_;
  std::string folder_;
  ui::Timer timer_;
  std::shared_ptr<PreparedList> prepared_;  // the reading's, filled on its thread before it is done
  // Last: stopped and joined before what it fills goes.
  std::unique_ptr<results::FolderReading> reading_;
};

}  // namespace vantrel::results_app
