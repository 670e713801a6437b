#pragma once
// The run list's order: the column asked for last and the one the rows are in, and the sort of a
// long list on a thread of its own, which gives way to the next click, a new list or Esc.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "results/background_task.h"
#include "results/columns.h"
#include "results/run_order.h"
#include "results/run_settings.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vantrel::results_app {

// Sorts `order` by the list's column `column` (the chart's columns, then the settings').
void SortListed(std::vector<std::size_t>& order, const results::ListedRuns& listed, int column,
                results::Direction direction, const std::atomic<bool>* stop = nullptr);

class ListSort {
 public:
  // What the sort needs of the window that shows the list.
  class Host {
   public:
    // The rows as shown: places in Listed().
    virtual const std::vector<std::size_t>& Rows() const = 0;
    virtual const std::shared_ptr<const results::ListedRuns>& Listed() const = 0;
    // A sort has ended whole: the rows in the new order (sorted_column() says which).
    virtual void TakeSortedRows(std::vector<std::size_t> rows) = 0;
    // The sort's line above the report; empty once it has ended.
    virtual void ShowSortLine(std::string line) = 0;

   protected:
    ~Host() = default;
  };

  // Posted to the window once a sort's thread has ended: the window passes it to Done().
  static constexpr UINT kDone = WM_APP + 22;

  ListSort(ui::Window& window, Host& host);

  // The list's column of the chart's column or the setting's.
  static int ColumnIndex(results::Column column);
  static int ColumnIndex(results::SettingColumn column);

  // As a click on the header of the list's column: the first click sorts ascending, the next one
  // reverses.
  void ByListColumn(int column);
  void Done();
  // Esc: a sort under way stops and the list stays as it is; false when none was under way.
  bool Stop();
  // The window closes: a sort under way stops at once.
  void Abandon();
  bool Running() const { return task_ != nullptr; }

  // A new list came, in the order `column` and `direction`: a sort of the list before is of no use.
  void NewList(int column, results::Direction direction);
  // A header clicked while the new list was read: sorted anew.
  void CatchUp();

  // The order asked for last, and the one the rows are in (they differ while a sort is under way).
  int asked_column() const { return asked_column_; }
  results::Direction asked_direction() const { return asked_direction_; }
  int sorted_column() const { return sorted_column_; }
  results::Direction sorted_direction() const { return sorted_direction_; }

 private:
  void Start();
  void ShowProgress();

  ui::Window& window_;
  Host& host_;
  int asked_column_ = 0;  // the date and time
  results::Direction asked_direction_ = results::Direction::kDescending;
  int sorted_column_ = 0;
  results::Direction sorted_direction_ = results::Direction::kDescending;
  ui::Timer timer_;
  std::shared_ptr<std::vector<std::size_t>> sorted_;  // the sort's order, filled on its thread
  // Last: stopped and joined before what it fills goes.
  std::unique_ptr<results::BackgroundTask> task_;
};

}  // namespace vantrel::results_app
