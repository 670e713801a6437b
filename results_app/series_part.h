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
  // `stop_button` and `progress` are the window's, shown and written by the series.
  SeriesPart(ui::Form& window, Host& host, const ResultsServices& services, ui::FlatButton& stop_button,
             ui::Label& progress);

  // Runs `record`'s benchmark by `plan`; `averages` are its series' runs so far. Asks for the game
  // when the record's is not there. `journal` is the one read with the list.
  void Start(const run::JournalRecord& record, std::vector<double> averages, const repeat::SeriesPlan& plan,
             const results::Journal& journal);

 private:
  std::string StatusText(std::int64_t now_ms) const override;
  std::string EndedLine(const std::string& ending) const override { return "Ran again: " + title_ + "\n" + ending; }

  std::string title_;  // the level, mode and settings the series runs
};

}  // namespace vantrel::results_app
