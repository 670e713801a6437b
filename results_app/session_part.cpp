#include "results_app/session_part.h"

#include "platform/error.h"

namespace vantrel::results_app {

std::int64_t SteadyMilliseconds() { return static_cast<std::int64_t>(GetTickCount64()); }

SessionPart::SessionPart(ui::Form& window, Host& host, const ResultsServices& services, ui::FlatButton& stop_button,
                         ui::Label& progress, UINT_PTR timer, Words words)
    : services_(services),
      window_(window),
      host_(host),
      stop_button_(stop_button),
      progress_(progress),
      timer_(timer),
      words_(std::move(words)),
      progress_timer_(window, 1000) {
  progress_timer_.on_tick = [this] { ShowProgress(); };
}

std::function<void()> SessionPart::GameEndedCall() const {
  return [window = window_.hwnd()] { PostMessageW(window, kGameEnded, 0, 0); };
}

void SessionPart::Begin(std::unique_ptr<repeat::LaunchSession> session, std::string line) {
  session_ = std::move(session);
  close_when_ended_ = false;
  stop_button_.SetText("S&top after this run");
  stop_button_.SetEnabled(true);
  stop_button_.SetVisible(true);
  host_.ShowSeriesLine(std::move(line));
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

// Once a second while a session runs: only the progress line is drawn again.
void SessionPart::ShowProgress() {
  if (!session_) return;
  const std::string line = words_.name + ": " + StatusText(SteadyMilliseconds());
  if (line == progress_.Text()) return;
  const bool first = progress_.Text().empty();
  progress_.SetText(line);
  if (first) host_.SeriesProgressShown();
}

void SessionPart::Ended() {
  window_.StopTimer(timer_);
  progress_timer_.Stop();
  const std::string ending = StatusText(SteadyMilliseconds());
  progress_.SetText(words_.name + ": " + ending);
  OnEnded();
  session_.reset();
  stop_button_.SetVisible(false);
  host_.ShowSeriesLine(EndedLine(ending));
  host_.SeriesChanged(close_when_ended_);
}

void SessionPart::Stop() {
  if (!Running()) return;
  if (!session_->Stopping()) {
    session_->StopAfterThisRun();
    stop_button_.SetText("Stop &now");
  } else {
    session_->StopNow();
    stop_button_.SetEnabled(false);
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

}  // namespace vantrel::results_app
