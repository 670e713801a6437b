#pragma once
// A session of launches that runs itself from the results window (a series, a plan): the timer
// that moves it on, the progress panel above the report with its Stop button, and the close that
// waits for the player's configuration to be back. One of them runs at a time; they share the
// panel and the window's message that a game has ended.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "repeat/launch_session.h"
#include "repeat/time_left.h"
#include "results_app/progress_panel.h"
#include "results_app/results_services.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace vantrel::results_app {

class SessionPart {
 public:
  // What the session tells the window it runs in.
  class Host {
   public:
    // The session's line above the report: what runs, or how it ended.
    virtual void ShowSeriesLine(std::string line) = 0;
    // The progress panel is to be shown: it needs its room.
    virtual void SeriesProgressShown() = 0;
    // A run has ended: its chart and journal line are there to read.
    virtual void SeriesRunEnded() = 0;
    // The session started or ended (Active() says which); `close` once it ended when the window
    // was asked to close.
    virtual void SeriesChanged(bool close) = 0;

   protected:
    ~Host() = default;
  };

  // Posted from another thread when a game the session started has ended: the window passes it
  // to Tick().
  static constexpr UINT kGameEnded = WM_APP + 24;

  // Moves the session on: when it asks, or when its game has ended.
  void Tick();
  // The first press lets the run under way end, then the session; the second ends the game now.
  void Stop();
  // A session is held (from its start until it has ended and let go).
  bool Active() const { return session_ != nullptr; }
  // It runs (until its configuration is back).
  bool Running() const { return session_ != nullptr && !session_->Ended(); }

  // The window is asked to close while the session runs: whether it may go now.
  ui::CloseAction Close();
  // Windows ends the session: the game is ended and the configuration put back at once.
  void EndNow();
  // The window is being destroyed: nothing may call back into it.
  void StopTimers();

 protected:
  struct Words {
    std::string name;      // "Series", before its headline
    std::string question;  // asked before a close stops it
  };
  // `panel` is the window's, shown and written by the session; `timer` is the part's own timer of
  // the window's.
  SessionPart(ui::Form& window, Host& host, const ResultsServices& services, ProgressPanel& panel, UINT_PTR timer,
              Words words);
  ~SessionPart() = default;

  // Follows `session` from now on; `line` says what runs, `title` names it before its figures.
  void Begin(std::unique_ptr<repeat::LaunchSession> session, std::string line, std::string title);
  // The clock's local time now, as a series' or a plan's id begins with it.
  std::string StartedNow() const;
  // Told to the game's end, from another thread.
  std::function<void()> GameEndedCall() const;
  const repeat::LaunchSession* session() const { return session_.get(); }

  // The session's words and moment (SeriesSession::StatusText, StepText, FiguresNow, MomentAt).
  virtual std::string StatusText(std::int64_t now_ms) const = 0;
  virtual std::string StepText(std::int64_t now_ms) const = 0;
  virtual std::string FiguresNow() const = 0;
  virtual repeat::SessionMoment MomentAt(std::int64_t now_ms) const = 0;
  // The line above the report once it has ended, `ending` its status then.
  virtual std::string EndedLine(const std::string& ending) const = 0;
  // Before the session is let go, once it has ended.
  virtual void OnEnded() {}
  // Before the game is ended for the end of Windows' session.
  virtual void OnEndNow() {}

  const ResultsServices& services_;

 private:
  void ShowProgress();
  void Ended();

  ui::Form& window_;
  Host& host_;
  ProgressPanel& panel_;
  UINT_PTR timer_;
  Words words_;
  std::unique_ptr<repeat::LaunchSession> session_;
  ui::Timer progress_timer_;
  bool close_when_ended_ = false;
  std::string title_;
};

// The milliseconds of the steady clock the sessions are timed by.
std::int64_t SteadyMilliseconds();

}  // namespace vantrel::results_app
