// "Run again...": what the selection would repeat and the dialog that asks how, the series handed to
// SeriesPart, and the player's configuration put back when the window closes or starts.
#include <algorithm>

#include "platform/error.h"
#include "repeat/game_check.h"
#include "results/series_columns.h"
#include "results_app/results_window.h"
#include "run/journal_record.h"
#include "run/record_selections.h"
#include "text/int_text.h"
#include "results_app/left_backup.h"

namespace vantrel::results_app {
namespace {

// What the dialog shows of the run it repeats: level and mode, its settings in short, the game.
std::string WhatWillRun(const run::JournalRecord& record, platform::FileSystem& files) {
  std::string what = record.map + ", " + record.mode + "\r\n" + results::SettingsSummary(record);
  what += "\r\nThe game: ";
  const std::string refused = record.game_path.empty() ? "" : repeat::WhyNotTheGame(record.game_path, files);
  what += record.game_path.empty() ? "the journal does not say; Vantrel asks for UT3.exe when the series starts"
          : refused.empty()        ? record.game_path
                                   : "not started: " + refused + "; Vantrel asks for UT3.exe when the series starts";
  return what;
}

}  // namespace

void ResultsWindow::EnableRunAgain() {
  run_again_button_.SetEnabled(services_.repeat != nullptr && !series_part_.Active() && !plan_run_.Active() &&
                               !run_again_dialog_ && SelectedToRepeat().record != nullptr);
  EnablePlans();
}

ResultsWindow::ToRepeat ResultsWindow::SelectedToRepeat() const {
  ToRepeat chosen;
  // A series: its newest run; a run: its own record, and its series' runs so far.
  const std::vector<int> series_rows = series_list_.SelectedRows();
  std::optional<std::size_t> series_index;
  if (series_rows.size() == 1 && series_rows[0] < static_cast<int>(series_.size())) {
    series_index = static_cast<std::size_t>(series_rows[0]);
    chosen.record = listed_->SettingsOf(series_[*series_index].runs.back());
  } else if (const std::vector<std::size_t> places = SelectedPlacesInRuns(); places.size() == 1) {
    chosen.record = listed_->SettingsOf(places[0]);
    for (std::size_t i = 0; i < series_.size(); ++i) {
      const std::vector<std::size_t>& runs = series_[i].runs;
      if (std::find(runs.begin(), runs.end(), places[0]) != runs.end()) series_index = i;
    }
  }
  if (series_index) {
    for (std::size_t run : series_[*series_index].runs)
      chosen.series_averages.push_back(listed_->runs[run].average_fps);
    if (!series_[*series_index].runs.empty()) chosen.series_first_run = series_[*series_index].runs.front();
  }
  return chosen;
}

void ResultsWindow::RunAgain() {
  if (services_.repeat == nullptr || series_part_.Active() || plan_run_.Active() || run_again_dialog_) return;
  const ToRepeat chosen = SelectedToRepeat();
  if (chosen.record == nullptr) return;
  RunAgainDialog::Content content{WhatWillRun(*chosen.record, services_.repeat->files),
                                  {},
                                  repeat::DefaultSeriesPlan(),
                                  chosen.series_averages,
                                  text::ParseInt(chosen.record->seconds).value_or(0),
                                  margin_percent_};
  try {
    run::SelectionsToRepeat(*chosen.record);
  } catch (const platform::Error& error) {
    content.refused = error.what();
  }
  // The dialog's copy: a refresh meanwhile replaces the list the record lives in.
  const run::JournalRecord record = *chosen.record;
  const std::vector<double> averages = chosen.series_averages;
  std::optional<RunPlace> earlier_first;
  if (chosen.series_first_run) {
    earlier_first =
        RunPlace{std::string(listed_->FileAt(*chosen.series_first_run)), listed_->LineAt(*chosen.series_first_run)};
  }
  run_again_dialog_ = std::make_unique<RunAgainDialog>(hwnd(), content);
  run_again_dialog_->on_start = [this, record, averages, earlier_first](const repeat::SeriesPlan& plan) {
    PostMessageW(hwnd(), kDialogGone, 0, 0);
    series_part_.Start(record, averages, plan, listed_->journal ? *listed_->journal : results::Journal{});
    if (!series_part_.Active()) return;
    followed_ = Followed{series_part_.SeriesId(), earlier_first};
    ++selecting_;
    run_list_.Select({});
    FollowSeries();
    --selecting_;
  };
  run_again_dialog_->on_cancel = [this] { PostMessageW(hwnd(), kDialogGone, 0, 0); };
  EnableRunAgain();
}

void ResultsWindow::ShowSeriesLine(std::string line) {
  series_line_ = std::move(line);
  ShowReport(report_base_);
}

void ResultsWindow::SelectionChangedByPlayer() {
  if (selecting_ == 0) followed_.reset();
}

// The series whose launches carry the id, or before its first counted run the series it was started
// from; the series list shows it and the chart its runs.
void ResultsWindow::FollowSeries() {
  if (!followed_) return;
  const auto row_where = [this](const auto& holds) -> std::optional<int> {
    for (std::size_t i = 0; i < series_.size(); ++i) {
      if (holds(series_[i])) return static_cast<int>(i);
    }
    return std::nullopt;
  };
  std::optional<int> row = row_where([this](const results::Series& series) {
    return std::any_of(series.runs.begin(), series.runs.end(), [this](std::size_t run) {
      const run::JournalRecord* record = listed_->SettingsOf(run);
      return record != nullptr && record->series == followed_->series_id;
    });
  });
  if (!row && followed_->earlier_first) {
    row = row_where([this](const results::Series& series) {
      return !series.runs.empty() && RunPlace{std::string(listed_->FileAt(series.runs.front())),
                                              listed_->LineAt(series.runs.front())} == *followed_->earlier_first;
    });
  }
  if (!row) return;
  ++selecting_;
  series_list_.Select({*row});
  --selecting_;
}

void ResultsWindow::SeriesProgressShown() {
  progress_panel_.SetVisible(true);
  LayOut();
}

void ResultsWindow::SeriesChanged(bool close) {
  if (!series_part_.Active() && !plan_run_.Active()) Refresh();  // the last run's chart and journal line
  EnableRunAgain();
  if (close) Close();
}

// Closing mid-series or mid-plan waits for it to end (SessionPart::Close).
ui::CloseAction ResultsWindow::OnClose() {
  if (PlanRunning()) return plan_run_.Close();
  if (!SeriesRunning()) {
    PutBackHeldBackup(services_);
    return ui::CloseAction::kDestroy;
  }
  return series_part_.Close();
}

// Windows ends the session: the game is ended and the configuration put back at once, without a
// word.
void ResultsWindow::OnSessionEnd() {
  series_part_.EndNow();
  plan_run_.EndNow();
}

}  // namespace vantrel::results_app
