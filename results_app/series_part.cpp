#include "results_app/series_part.h"

#include "platform/error.h"
#include "repeat/game_check.h"
#include "repeat/series_id.h"
#include "results/machine_fields.h"
#include "results/series_columns.h"
#include "run/journal_record.h"
#include "run/record_selections.h"
#include "run/run_command.h"
#include "text/timestamp.h"

namespace vantrel::results_app {
namespace {

// The series' timer, one of the window's: set again, it replaces the one before.
constexpr UINT_PTR kSeriesTimer = 0x5E51E5;

}  // namespace

SeriesPart::SeriesPart(ui::Form& window, Host& host, const ResultsServices& services, ProgressPanel& panel)
    : SessionPart(window, host, services, panel, kSeriesTimer,
                  {"Series", "A series is running. Stop it, end the game and put your game configuration back?"}) {}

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
  const std::string id = repeat::NewSeriesId(StartedNow(), journal);
  auto session = std::make_unique<repeat::SeriesSession>(
      repeat::SessionServices{repeat.files, repeat.profile, services_.folders, repeat.games, services_.charts,
                              repeat.clock, repeat.backup, repeat.journal, GameEndedCall()},
      repeat::SessionStart{selections, game, plan, std::move(series_averages), id});
  title_ = record.map + ", " + record.mode + ", " + results::SettingsSummary(record);
  series_id_ = id;
  Begin(std::move(session), "Running again: " + title_, title_);
}

}  // namespace vantrel::results_app
