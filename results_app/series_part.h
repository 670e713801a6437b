#pragma once
// A series that runs itself from the results window: its session, on the window's session part
// (session_part.h). Another kind of session the window runs, a plan, sits beside this one.
#include <memory>
#include <string>
#include <vector>

#include "repeat/series_plan.h"
#include "repeat/series_session.h"
#include "results/journal_reader.h"
#include "results/run_settings.h"
#include "results_app/results_services.h"
#include "results_app/session_part.h"
#include "run/run_journal.h"

namespace vantrel::results_app {

class SeriesPart : public SessionPart {
 public:
  // `panel` is the window's, shown and written by the series.
  SeriesPart(ui::Form& window, Host& host, const ResultsServices& services, ProgressPanel& panel);

  // Runs `record`'s benchmark by `plan`; `averages` are its series' runs so far. Asks for the game
  // when the record's is not there. `journal` is the one read with the list.
  void Start(const run::JournalRecord& record, std::vector<double> averages, const repeat::SeriesPlan& plan,
             const results::Journal& journal);
  // The id its launches are journalled with; empty when none runs.
  const std::string& SeriesId() const { return series_id_; }

 private:
  const repeat::SeriesSession& series() const { return *static_cast<const repeat::SeriesSession*>(session()); }
  std::string StatusText(std::int64_t now_ms) const override { return series().StatusText(now_ms); }
  std::string StepText(std::int64_t now_ms) const override { return series().StepText(now_ms); }
  std::string FiguresNow() const override { return series().FiguresNow(); }
  repeat::SessionMoment MomentAt(std::int64_t now_ms) const override { return series().MomentAt(now_ms); }
  std::string EndedLine(const std::string& ending) const override { return "Ran again: " + title_ + "\n" + ending; }
  void OnEnded() override { series_id_.clear(); }

  std::string title_;  // the level, mode and settings the series runs
  std::string series_id_;
};

}  // namespace vantrel::results_app
