#include "results_app/list_sort.h"

#include "results/sort_keys.h"

namespace vantrel::results_app {
namespace {

std::string ColumnTitle(int column) {
  const auto at = static_cast<std::size_t>(column);
  return std::string(at < results::kColumns.size() ? results::kColumns[at].title
                                                   : results::kSettingColumns[at - results::kColumns.size()].title);
}

}  // namespace

void SortListed(std::vector<std::size_t>& order, const results::ListedRuns& listed, int column,
                results::Direction direction, const std::atomic<bool>* stop) {
  const auto at = static_cast<std::size_t>(column);
  if (at < results::kColumns.size()) {
    results::SortOrder(order, listed, results::kColumns[at].column, direction, stop);
  } else {
    results::SortOrderBySetting(order, listed, results::kSettingColumns[at - results::kColumns.size()].column,
                                direction, stop);
  }
}

ListSort::ListSort(ui::Window& window, Host& host) : window_(window), host_(host), timer_(window, 250) {
  timer_.on_tick = [this] { ShowProgress(); };
}

int ListSort::ColumnIndex(results::Column column) {
  for (std::size_t i = 0; i < results::kColumns.size(); ++i) {
    if (results::kColumns[i].column == column) return static_cast<int>(i);
  }
  return -1;
}

int ListSort::ColumnIndex(results::SettingColumn column) {
  for (std::size_t i = 0; i < results::kSettingColumns.size(); ++i) {
    if (results::kSettingColumns[i].column == column) return static_cast<int>(results::kColumns.size() + i);
  }
  return -1;
}

void ListSort::ByListColumn(int column) {
  if (column < 0 || column >= static_cast<int>(results::kColumns.size() + results::kSettingColumns.size())) return;
  if (column == asked_column_) {
    asked_direction_ = asked_direction_ == results::Direction::kAscending ? results::Direction::kDescending
                                                                          : results::Direction::kAscending;
  } else {
    asked_column_ = column;
    asked_direction_ = results::Direction::kAscending;
  }
  Start();
}

void ListSort::Start() {
  task_.reset();  // a sort under way stops at once
  const std::vector<std::size_t>& rows = host_.Rows();
  auto sorted = std::make_shared<std::vector<std::size_t>>(rows);
  HWND window = window_.hwnd();
  task_ = std::make_unique<results::BackgroundTask>(
      rows.size(),
      [listed = host_.Listed(), sorted, column = asked_column_,
       direction = asked_direction_](results::TaskProgress& progress) {
        try {
          SortListed(*sorted, *listed, column, direction, &progress.cancel);
        } catch (const results::SortStopped&) {
        }
        // A stop that comes even after the sort still means the list stays as shown.
        return !progress.cancel;
      },
      [window] { PostMessageW(window, kDone, 0, 0); });
  sorted_ = std::move(sorted);
  timer_.Start();
}

// Shown once a sort has taken a moment: a quick one shows nothing.
void ListSort::ShowProgress() {
  if (!task_) return;
  host_.ShowSortLine("Sorting " + std::to_string(host_.Rows().size()) + " runs by " + ColumnTitle(asked_column_) +
                     "... (Esc stops it)");
}

void ListSort::Done() {
  if (!task_ || !task_->Done()) return;  // news of a sort since stopped
  const std::unique_ptr<results::BackgroundTask> task = std::move(task_);
  timer_.Stop();
  host_.ShowSortLine("");
  bool whole = false;
  try {
    whole = task->Finish();
  } catch (...) {
    // Memory ran out on it, say: the list stays in the order it is shown in.
    asked_column_ = sorted_column_;
    asked_direction_ = sorted_direction_;
    throw;
  }
  // Esc may come after the work ended and before its news did: the list still stays as shown.
  if (!whole || task->Stopped()) return;
  sorted_column_ = asked_column_;
  sorted_direction_ = asked_direction_;
  host_.TakeSortedRows(std::move(*sorted_));
}

bool ListSort::Stop() {
  if (!task_ || task_->Stopped()) return false;
  task_->Stop();
  asked_column_ = sorted_column_;
  asked_direction_ = sorted_direction_;
  return true;
}

void ListSort::Abandon() {
  if (task_) task_->Stop();
}

void ListSort::NewList(int column, results::Direction direction) {
  task_.reset();
  timer_.Stop();
  sorted_column_ = column;
  sorted_direction_ = direction;
}

void ListSort::CatchUp() {
  if (sorted_column_ != asked_column_ || sorted_direction_ != asked_direction_) Start();
}

}  // namespace vantrel::results_app
