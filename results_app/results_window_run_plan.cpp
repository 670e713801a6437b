// A plan of configurations run from the window (PlanRunPart), and the plan cut short that the start
// offers to go on with.
#include <utility>

#include "platform/error.h"
#include "repeat/game_check.h"
#include "repeat/plan_command.h"
#include "repeat/plan_journal.h"
#include "repeat/plan_under_way.h"
#include "results_app/plan_report.h"
#include "results_app/results_window.h"
#include "results_app/sharing.h"
#include "run/locations.h"

namespace vantrel::results_app {
namespace {

const results::Journal kNoJournal;

}  // namespace

void ResultsWindow::RunPlan(repeat::Plan plan) {
  if (services_.repeat == nullptr || series_part_.Active() || plan_run_.Active()) return;
  if (!first_list_done_) {
    plan_once_read_ = std::move(plan);
    return;
  }
  const RepeatServices& repeat = *services_.repeat;
  // The plan's game when it names one that is there; otherwise the player picks it.
  std::string game;
  try {
    game = repeat::GameOfPlan(plan, repeat.files);
  } catch (const platform::Error&) {
    game = repeat.game_dialog.Execute();
    if (game.empty()) return;  // no game picked: nothing to run
    if (const std::string refused = repeat::WhyNotTheGame(game, repeat.files); !refused.empty()) {
      throw platform::Error("Not started: " + refused);
    }
  }
  plan_run_.Start(std::move(plan), game, listed_->journal ? *listed_->journal : kNoJournal);
}

void ResultsWindow::ListDone(bool read) {
  if (plan_to_tell_) {
    const PlanResult result = *std::exchange(plan_to_tell_, std::nullopt);
    if (on_plan_ended) on_plan_ended(result);
  }
  if (std::exchange(first_list_done_, true)) return;
  // A plan given to run replaces the one cut short.
  if (plan_once_read_) return RunPlan(*std::exchange(plan_once_read_, std::nullopt));
  if (read) OfferToResumePlan();
}

std::string ResultsWindow::PlanPage(std::string_view plan_id) const {
  return PlanReportPage(*listed_, plan_id, margin_percent_, StampNow());
}

// Only a plan no running program holds, and only once its configuration is back: a backup still
// beside the file (held by another program, or not put back) waits, and so does the offer.
void ResultsWindow::OfferToResumePlan() {
  if (services_.repeat == nullptr || series_part_.Active() || plan_run_.Active()) return;
  const RepeatServices& repeat = *services_.repeat;
  const std::string path = repeat::PlanUnderWayFile(services_.folders);
  if (!repeat.files.Exists(path) || repeat.files.Exists(run::BackupFile(services_.folders))) return;
  if (repeat.backup.claims && repeat.backup.claims->HeldElsewhere(path)) return;
  const std::optional<std::string> bytes = repeat.files.Read(path);
  if (!bytes) return;  // gone meanwhile, or held: the next start looks again
  repeat::PlanUnderWay under_way;
  repeat::Resumption resumption;
  try {
    const results::Journal& journal = listed_->journal ? *listed_->journal : kNoJournal;
    under_way = repeat::ReadPlanUnderWay(*bytes);
    const std::vector<std::optional<double>> averages =
        repeat::AveragesOfEntries(listed_->runs, results::RunJoin{listed_->entry_of_run, {}}, journal.entries.size());
    resumption = repeat::ResumptionOf(under_way, journal.entries, averages);
  } catch (const platform::Error&) {
    repeat.files.Delete(path);  // said once, in the error box, and not offered again
    throw;
  }
  // The list it was found with shows under the question.
  UpdateWindow(hwnd());
  if (!repeat.question.AskYesNo(resumption.question)) {
    repeat.files.Delete(path);
    return;
  }
  plan_run_.Resume(under_way, std::move(resumption.done));
}

}  // namespace vantrel::results_app
