#pragma once
// A series that runs itself from the results window: its session, the timer that moves it on, the
// progress panel above the report with its Stop button, and the close that waits for the player's
// configuration to be back. Another kind of session the window runs sits beside this one.
#include <memory>
#include <string>
#include <vector>

#include "repeat/series_plan.h"
#include "repeat/series_session.h"
#include "results/journal_reader.h"
#include "results/run_settings.h"
#include "results_app/progress_panel.h"
#include "results_app/results_services.h"
#include "run/run_journal.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace vantrel::results_app {

class SeriesPart {
 public:
  // What the series tells the window it runs in.
  class Host {
   public:
    // The series' line above the report: what runs, or how it ended.
    virtual void ShowSeriesLine(std::string line) = 0;
    // The progress panel is to be shown: it needs its room.
    virtual void SeriesProgressShown() = 0;
    // A run of the series has ended: its chart and journal line are there to read.
    virtual void SeriesRunEnded() = 0;
    // The series started or ended (Active() says which); `close` once it ended when the window
    // was asked to close.
    virtual void SeriesChanged(bool close) = 0;

   protected:
    ~Host() = default;
  };

  // Posted from another thread when a game the series started has ended: the window passes it
  // to Tick().
  static constexpr UINT kGameEnded = WM_APP + 24;

  // `panel` is the window's, shown and written by the series.
  SeriesPart(ui::Form& window, Host& host, const ResultsServices& services, ProgressPanel& panel);

  // Runs `record`'s benchmark by `plan`; `averages` are its series' runs so far. Asks for the game
  // when the record's is not there. `journal` is the one read with the list.
  void Start(const run::JournalRecord& record, std::vector<double> averages, const repeat::SeriesPlan& plan,
             const results::Journal& journal);
  // Moves the session on: when it asks, or when its game has ended.
  void Tick();
  // The first press lets the run under way end, then the series; the second ends the game now.
  void Stop();
  // A session is held (from its start until it has ended and let go).
  bool Active() const { return session_ != nullptr; }
  // A series runs (until its configuration is back).
  bool Running() const { return session_ != nullptr && !session_->Ended(); }
  // The id its launches are journalled with; empty when none runs.
  const std::string& SeriesId() const { return series_id_; }

  // The window is asked to close while a series runs: whether it may go now.
  ui::CloseAction Close();
  // Windows ends the session: the game is ended and the configuration put back at once.
  void EndNow();
  // The window is being destroyed: nothing may call back into it.
  void StopTimers();

 private:
  void ShowProgress();
  void Ended();

  ui::Form& window_;
  Host& host_;
  const ResultsServices& services_;
  ProgressPanel& panel_;
  std::string series_id_;
  std::unique_ptr<repeat::SeriesSession> session_;
  ui::Timer progress_timer_;
  bool close_when_ended_ = false;
  std::string title_;  // the level, mode and settings the series runs
};

}  // namespace vantrel::results_app
