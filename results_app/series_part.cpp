#include "results_app/series_part.h"

#include "platform/error.h"
#include "repeat/game_check.h"
#include "repeat/series_id.h"
#include "results/machine_fields.h"
#include "results/series_columns.h"
#include "results_app/series_time.h"
#include "run/journal_record.h"
#include "run/record_selections.h"
#include "run/run_command.h"
#include "text/timestamp.h"

namespace vantrel::results_app {
namespace {

// The series' timer, one of the window's: set again, it replaces the one before.
constexpr UINT_PTR kSeriesTimer = 0x5E51E5;

std::int64_t SteadyMilliseconds() { return static_cast<std::int64_t>(GetTickCount64()); }

}  // namespace

SeriesPart::SeriesPart(ui::Form& window, Host& host, const ResultsServices& services, ProgressPanel& panel)
    : window_(window), host_(host), services_(services), panel_(panel), progress_timer_(window, 1000) {
  progress_timer_.on_tick = [this] { ShowProgress(); };
}

void SeriesPart::Start(const run::JournalRecord& record, std::vector<double> series_averages,
                       const repeat::SeriesPlan& plan, const results::Journal& journal) {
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
  const std::string id = repeat::NewSeriesId(started, journal);
  session_ = std::make_unique<repeat::SeriesSession>(
      repeat::SessionServices{repeat.files, repeat.profile, services_.folders, repeat.games, services_.charts,
                              repeat.clock, repeat.backup, repeat.journal,
                              [window = window_.hwnd()] { PostMessageW(window, kGameEnded, 0, 0); }},
      repeat::SessionStart{selections, game, plan, std::move(series_averages), id});
  title_ = record.map + ", " + record.mode + ", " + results::SettingsSummary(record);
  series_id_ = id;
  panel_.stop_button_.SetText("S&top after this run");
  panel_.stop_button_.SetEnabled(true);
  host_.ShowSeriesLine("Running again: " + title_);
  ShowProgress();
  host_.SeriesProgressShown();
  progress_timer_.Start();
  host_.SeriesChanged(false);
  Tick();
}

void SeriesPart::Tick() {
  if (!session_) return;
  const std::int64_t now = SteadyMilliseconds();
  try {
    session_->Tick(now);
  } catch (const platform::Error&) {
    Ended();
    throw;  // to the error box
  }
  if (session_->TakeRunEnded()) host_.SeriesRunEnded();
  if (session_->Ended()) return Ended();
  // Called again when the session asks, or sooner when its game ends.
  window_.StartTimer(kSeriesTimer, static_cast<UINT>(session_->WakeAfterMs(now)), [this] { Tick(); });
  ShowProgress();
}

// Once a second while a series runs: the panel sets only what changed.
void SeriesPart::ShowProgress() {
  if (!session_) return;
  const std::int64_t now = SteadyMilliseconds();
  const repeat::TimeLeft left = repeat::TimeLeftAt(session_->MomentAt(now));
  panel_.Show({.headline = "Series: " + session_->StepText(now),
               .step_done = left.step_done,
               .whole_done = left.whole_done,
               .whole_text = "About " + DurationText((left.whole_left_ms + 999) / 1000) + " left",
               .figures = title_ + ": " + session_->FiguresNow()});
}

void SeriesPart::Ended() {
  window_.StopTimer(kSeriesTimer);
  progress_timer_.Stop();
  const std::string ending = session_->StatusText(SteadyMilliseconds());
  panel_.Show({.headline = "Series: " + ending, .figures = title_ + ": " + session_->FiguresNow(), .ended = true});
  session_.reset();
  series_id_.clear();
  host_.ShowSeriesLine("Ran again: " + title_ + "\n" + ending);
  host_.SeriesChanged(close_when_ended_);
}

void SeriesPart::Stop() {
  if (!Running()) return;
  if (!session_->Stopping()) {
    session_->StopAfterThisRun();
    panel_.stop_button_.SetText("Stop &now");
  } else {
    session_->StopNow();
    panel_.stop_button_.SetEnabled(false);
  }
  Tick();
}

// Closing mid-series ends the game, once the player agrees, and the window goes once the
// configuration is back: never under a running game, which may write it as it quits. A second close
// while another program's game still runs goes at once, the backup left for the next start.
ui::CloseAction SeriesPart::Close() {
  if (close_when_ended_ && session_->WaitsOnlyForOthers()) {
    session_->Abandon();
    Tick();
    return ui::CloseAction::kDestroy;
  }
  if (!close_when_ended_ && !services_.repeat->question.AskYesNo(
                                "A series is running. Stop it, end the game and put your game configuration back?")) {
    return ui::CloseAction::kKeep;
  }
  close_when_ended_ = true;
  session_->StopNow();
  Tick();
  return Running() ? ui::CloseAction::kKeep : ui::CloseAction::kDestroy;
}

// Without a word: what cannot go back stays as the backup, which the next start of either program
// puts back.
void SeriesPart::EndNow() {
  if (!Running()) return;
  try {
    session_->StopNow();
    session_->Tick(SteadyMilliseconds());
  } catch (const platform::Error&) {
  }
}

void SeriesPart::StopTimers() { window_.StopTimer(kSeriesTimer); }

}  // namespace vantrel::results_app
