// "Run again...": the selected run's benchmark repeated as a series that runs itself, its progress
// above the report, Stop, and the player's configuration back when it ends, when the window closes
// and when Windows ends the session.
#include <windowsx.h>

#include <algorithm>

#include "platform/error.h"
#include "platform/win32/handles.h"
#include "repeat/game_check.h"
#include "repeat/series_id.h"
#include "results/machine_fields.h"
#include "results/series_columns.h"
#include "results_app/results_window.h"
#include "run/journal_record.h"
#include "run/locations.h"
#include "run/record_selections.h"
#include "run/run_command.h"
#include "text/int_text.h"
#include "text/timestamp.h"
#include "ui/error_box.h"

namespace vantrel::results_app {
namespace {

constexpr UINT kRunAgainCommand = 1;
constexpr UINT kSaveReportCommand = 2;
constexpr UINT kSavePictureCommand = 3;
constexpr UINT kCopyCommand = 4;
constexpr UINT kSmallPictureCommand = 5;

std::int64_t SteadyMilliseconds() { return static_cast<std::int64_t>(GetTickCount64()); }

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
  run_again_button_.SetEnabled(services_.repeat != nullptr && !session_ && !run_again_dialog_ &&
                               SelectedToRepeat().record != nullptr);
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
  }
  return chosen;
}

void ResultsWindow::RunAgain() {
  if (services_.repeat == nullptr || session_ || run_again_dialog_) return;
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
  run_again_dialog_ = std::make_unique<RunAgainDialog>(hwnd(), content);
  run_again_dialog_->on_start = [this, record, averages](const repeat::SeriesPlan& plan) {
    PostMessageW(hwnd(), kDialogGone, 0, 0);
    StartSeries(record, averages, plan);
  };
  run_again_dialog_->on_cancel = [this] { PostMessageW(hwnd(), kDialogGone, 0, 0); };
  EnableRunAgain();
}

void ResultsWindow::StartSeries(const run::JournalRecord& record, std::vector<double> series_averages,
                                const repeat::SeriesPlan& plan) {
  const RepeatServices& repeat = *services_.repeat;
  const run::BenchmarkSelections selections = run::SelectionsToRepeat(record);
  // The journal's game only when it is the game; otherwise the player picks it.
  std::string game = record.game_path;
  if (game.empty() || !repeat::WhyNotTheGame(game, repeat.files).empty()) {
    game = repeat.game_dialog.Execute();
    if (game.empty()) return;  // no game picked: nothing to run
    if (const std::string refused = repeat::WhyNotTheGame(game, repeat.files); !refused.empty()) {
      throw platform::Error("Not started: " + refused);
    }
  }
  // The series' earlier runs count in its spread only on the machine they ran on.
  if (repeat.journal && repeat.journal->machine) {
    const run::RanOn now{repeat.journal->machine->Parts(), repeat.journal->machine->Game(game)};
    const run::JournalRecord here =
        run::JournalRecordFor(selections, run::LaunchFor(selections, game), {}, std::string(), now);
    if (results::MachineKey(here) != results::MachineKey(record)) series_averages.clear();
  }
  const platform::ClockTime t = repeat.clock.Now();
  const std::string started =
      text::LocalTimeText({{t.year, t.month, t.day, t.hour, t.minute, t.second}, t.utc_offset_minutes});
  const std::string id = repeat::NewSeriesId(started, listed_->journal ? *listed_->journal : results::Journal{});
  session_ = std::make_unique<repeat::SeriesSession>(
      repeat::SessionServices{repeat.files, repeat.profile, services_.folders, repeat.games, services_.charts,
                              repeat.clock, repeat.backup, repeat.journal,
                              [window = hwnd()] { PostMessageW(window, kGameEnded, 0, 0); }},
      repeat::SessionStart{selections, game, plan, std::move(series_averages), id});
  series_title_ = record.map + ", " + record.mode + ", " + results::SettingsSummary(record);
  stop_button_.SetText("S&top after this run");
  stop_button_.SetEnabled(true);
  stop_button_.SetVisible(true);
  series_line_ = "Running again: " + series_title_;
  ShowReport(report_base_);
  series_progress_timer_.Start();
  EnableRunAgain();
  SeriesTick();
}

void ResultsWindow::SeriesTick() {
  if (!session_) return;
  const std::int64_t now = SteadyMilliseconds();
  try {
    session_->Tick(now);
  } catch (const platform::Error&) {
    SeriesEnded();
    throw;  // to the error box
  }
  if (session_->TakeRunEnded()) Refresh();
  if (session_->Ended()) return SeriesEnded();
  // Called again when the session asks, or sooner when its game ends; a timer set again replaces
  // the one before.
  StartTimer(kSeriesTimer, static_cast<UINT>(session_->WakeAfterMs(now)), [this] { SeriesTick(); });
  ShowSeriesProgress();
}

void ResultsWindow::ShowSeriesProgress() {
  if (!session_) return;
  const std::string line = "Series: " + session_->StatusText(SteadyMilliseconds());
  if (line == series_progress_.Text()) return;
  const bool first = series_progress_.Text().empty();
  series_progress_.SetText(line);
  if (first) LayOut();  // its line's room above the report
}

void ResultsWindow::SeriesEnded() {
  StopTimer(kSeriesTimer);
  series_progress_timer_.Stop();
  const std::string ending = session_->StatusText(SteadyMilliseconds());
  series_line_ = "Ran again: " + series_title_ + "\n" + ending;
  series_progress_.SetText("Series: " + ending);
  session_.reset();
  stop_button_.SetVisible(false);
  ShowReport(report_base_);
  Refresh();  // the last run's chart and journal line
  EnableRunAgain();
  if (close_when_series_ends_) Close();
}

void ResultsWindow::StopSeries() {
  if (!SeriesRunning()) return;
  if (!session_->Stopping()) {
    session_->StopAfterThisRun();
    stop_button_.SetText("Stop &now");
  } else {
    session_->StopNow();
    stop_button_.SetEnabled(false);
  }
  SeriesTick();
}

// Closing mid-series ends the game, once the player agrees, and the window goes once the
// configuration is back: never under a running game, which may write it as it quits. A second close
// while another program's game still runs goes at once, the backup left for the next start.
ui::CloseAction ResultsWindow::OnClose() {
  if (!SeriesRunning()) {
    PutBackHeldBackup();
    return ui::CloseAction::kDestroy;
  }
  if (close_when_series_ends_ && session_->WaitsOnlyForOthers()) {
    session_->Abandon();
    SeriesTick();
    return ui::CloseAction::kDestroy;
  }
  if (!close_when_series_ends_ &&
      !services_.repeat->question.AskYesNo(
          "A series is running. Stop it, end the game and put your game configuration back?")) {
    return ui::CloseAction::kKeep;
  }
  close_when_series_ends_ = true;
  session_->StopNow();
  SeriesTick();
  return SeriesRunning() ? ui::CloseAction::kKeep : ui::CloseAction::kDestroy;
}

// A series whose configuration could not be put back holds its backup still: the close tries again,
// and says so when it cannot (the backup then waits for the next start).
void ResultsWindow::PutBackHeldBackup() {
  if (services_.repeat == nullptr || !services_.repeat->backup.holds) return;
  try {
    run::Restore(services_.repeat->files, services_.folders, services_.repeat->backup);
  } catch (const platform::Error& error) {
    ui::ShowErrorBox(error.what());  // the close goes ahead after the report
  }
}

// Windows ends the session: the game is ended and the configuration put back at once, without a
// word. What cannot go back stays as the backup, which the next start of either program puts back.
void ResultsWindow::OnSessionEnd() {
  if (!SeriesRunning()) return;
  try {
    session_->StopNow();
    session_->Tick(SteadyMilliseconds());
  } catch (const platform::Error&) {
  }
}

// A backup that no running program holds was left by one that was ended midway (a series whose
// program was killed, say): it goes back at this start, by the Run's rules.
void ResultsWindow::PutBackLeftBackup() {
  if (services_.repeat == nullptr) return;
  const RepeatServices& repeat = *services_.repeat;
  const std::string backup = run::BackupFile(services_.folders);
  if (!repeat.files.Exists(backup) || (repeat.backup.claims && repeat.backup.claims->HeldElsewhere(backup))) return;
  run::Restore(repeat.files, services_.folders, repeat.backup);
}

void ResultsWindow::ShowContextMenu(HWND list, LPARAM at) {
  POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (at == -1) {  // from the keyboard: below the list's top-left corner
    RECT rect;
    GetWindowRect(list, &rect);
    point = POINT{rect.left + 16, rect.top + 24};
  }
  const platform::win32::MenuHandle owned(CreatePopupMenu());
  HMENU menu = owned.get();
  const auto grey_unless = [](const ui::FlatButton& button) { return button.Enabled() ? 0u : MF_GRAYED; };
  AppendMenuW(menu, MF_STRING | grey_unless(run_again_button_), kRunAgainCommand, L"Run &again...");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | grey_unless(save_report_button_), kSaveReportCommand, L"Save re&port...");
  AppendMenuW(menu, MF_STRING | grey_unless(save_picture_button_), kSavePictureCommand, L"Save p&icture...");
  AppendMenuW(menu, MF_STRING | grey_unless(save_picture_button_), kSmallPictureCommand,
              L"Save picture at &window size...");
  AppendMenuW(menu, MF_STRING | grey_unless(copy_button_), kCopyCommand, L"&Copy\tCtrl+C");
  const UINT command = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, 0, hwnd(), nullptr));
  switch (command) {
    case kRunAgainCommand: RunAgain(); break;
    case kSaveReportCommand: SaveReport(); break;
    case kSavePictureCommand: SavePicture(); break;
    case kSmallPictureCommand: SavePicture(1); break;
    case kCopyCommand: CopyReport(); break;
    default: break;
  }
}

}  // namespace vantrel::results_app
