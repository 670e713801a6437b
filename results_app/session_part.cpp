#include "results_app/session_part.h"

#include "text/timestamp.h"

#include "platform/error.h"
#include "results_app/series_time.h"

namespace vantrel::results_app {

std::int64_t SteadyMilliseconds() { return static_cast<std::int64_t>(GetTickCount64()); }

SessionPart::SessionPart(ui::Form& window, Host& host, const ResultsServices& services, ProgressPanel& panel,
                         UINT_PTR timer, Words words)
    : services_(services),
      window_(window),
      host_(host),
      panel_(panel),
      timer_(timer),
      words_(std::move(words)),
      progress_timer_(window, 1000) {
  progress_timer_.on_tick = [this] { ShowProgress(); };
}

std::function<void()> SessionPart::GameEndedCall() const {
  return [window = window_.hwnd()] { PostMessageW(window, kGameEnded, 0, 0); };
}

void SessionPart::Begin(std::unique_ptr<repeat::LaunchSession> session, std::string line, std::string title) {
  session_ = std::move(session);
  close_when_ended_ = false;
  title_ = std::move(title);
  panel_.stop_button_.SetText("S&top after this run");
  panel_.stop_button_.SetEnabled(true);
  host_.ShowSeriesLine(std::move(line));
  ShowProgress();
  host_.SeriesProgressShown();
  progress_timer_.Start();
  host_.SeriesChanged(false);
  Tick();
}

void SessionPart::Tick() {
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
  window_.StartTimer(timer_, static_cast<UINT>(session_->WakeAfterMs(now)), [this] { Tick(); });
  ShowProgress();
}

// Once a second while a session runs: the panel sets only what changed.
void SessionPart::ShowProgress() {
  if (!session_) return;
  const std::int64_t now = SteadyMilliseconds();
  const repeat::TimeLeft left = repeat::TimeLeftAt(MomentAt(now));
  panel_.Show({.headline = words_.name + ": " + StepText(now),
               .step_done = left.step_done,
               .whole_done = left.whole_done,
               .whole_text = "About " + DurationText((left.whole_left_ms + 999) / 1000) + " left",
               .figures = title_ + ": " + FiguresNow()});
}

void SessionPart::Ended() {
  window_.StopTimer(timer_);
  progress_timer_.Stop();
  const std::string ending = StatusText(SteadyMilliseconds());
  panel_.Show({.headline = words_.name + ": " + ending, .figures = title_ + ": " + FiguresNow(), .ended = true});
  OnEnded();
  session_.reset();
  host_.ShowSeriesLine(EndedLine(ending));
  host_.SeriesChanged(close_when_ended_);
}

void SessionPart::Stop() {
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

// Closing mid-session ends the game, once the player agrees, and the window goes once the
// configuration is back: never under a running game, which may write it as it quits. A second close
// while another program's game still runs goes at once, the backup left for the next start.
ui::CloseAction SessionPart::Close() {
  if (close_when_ended_ && session_->WaitsOnlyForOthers()) {
    session_->Abandon();
    Tick();
    return ui::CloseAction::kDestroy;
  }
  if (!close_when_ended_ && !services_.repeat->question.AskYesNo(words_.question)) return ui::CloseAction::kKeep;
  close_when_ended_ = true;
  session_->StopNow();
  Tick();
  return Running() ? ui::CloseAction::kKeep : ui::CloseAction::kDestroy;
}

// Without a word: what cannot go back stays as the backup, which the next start of either program
// puts back.
void SessionPart::EndNow() {
  if (!Running()) return;
  OnEndNow();
  try {
    session_->StopNow();
    session_->Tick(SteadyMilliseconds());
  } catch (const platform::Error&) {
  }
}

void SessionPart::StopTimers() { window_.StopTimer(timer_); }

std::string SessionPart::StartedNow() const {
  const platform::ClockTime t = services_.repeat->clock.Now();
  return text::LocalTimeText({{t.year, t.month, t.day, t.hour, t.minute, t.second}, t.utc_offset_minutes});
}

}  // namespace vantrel::results_app
