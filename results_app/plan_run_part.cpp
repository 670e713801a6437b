#include "results_app/plan_run_part.h"

#include "platform/error.h"
#include "repeat/plan_journal.h"
#include "results/series_columns.h"
#include "text/timestamp.h"

namespace vantrel::results_app {
namespace {

// The plan's timer, one of the window's: set again, it replaces the one before.
constexpr UINT_PTR kPlanTimer = 0x91A4;

}  // namespace

PlanRunPart::PlanRunPart(ui::Form& window, Host& host, const ResultsServices& services, ProgressPanel& panel)
    : SessionPart(window, host, services, panel, kPlanTimer,
                  {"Plan", "A plan is running. Stop it, end the game and put your game configuration back?"}) {}

void PlanRunPart::Start(repeat::Plan plan, std::string game, const results::Journal& journal) {
  Begin({std::move(plan), std::move(game), repeat::NewPlanId(StartedNow(), journal)});
}

void PlanRunPart::Resume(const repeat::PlanUnderWay& resumed, std::vector<repeat::ConfigurationDone> done) {
  std::string game;
  for (const repeat::PlanConfiguration& configuration : resumed.plan.configurations) {
    if (game.empty()) game = configuration.record.game_path;
  }
  Begin({resumed.plan, std::move(game), resumed.plan_id, std::move(done)});
}

void PlanRunPart::Begin(repeat::PlanStart start) {
  if (Active()) throw platform::Error("A series or a plan runs already");
  const RepeatServices& repeat = *services_.repeat;
  // The game goes with the plan under way, for going on with it after a cut.
  for (repeat::PlanConfiguration& configuration : start.plan.configurations)
    configuration.record.game_path = start.game;
  auto session = std::make_unique<repeat::PlanSession>(
      repeat::SessionServices{repeat.files, repeat.profile, services_.folders, repeat.games, services_.charts,
                              repeat.clock, repeat.backup, repeat.journal, GameEndedCall()},
      start);
  under_way_ = std::make_unique<repeat::PlanUnderWayRecord>(
      repeat::PlanUnderWayRecord::Services{services_.writer, repeat.files, services_.folders, repeat.backup.claims,
                                           repeat.journal ? &repeat.journal->file : nullptr},
      repeat::PlanUnderWay{start.plan_id, start.plan});
  const repeat::PlanConfiguration& first = start.plan.configurations.front();
  const std::size_t k = start.plan.configurations.size();
  title_ = std::to_string(k) + (k == 1 ? " configuration of " : " configurations of ") + first.record.map + ", " +
           first.record.mode;
  drift_.clear();
  SessionPart::Begin(std::move(session), "Running a plan: " + title_, title_);
}

std::string PlanRunPart::EndedLine(const std::string& ending) const {
  return "Ran a plan: " + title_ + "\n" + ending + (drift_.empty() ? "" : "\nDrift across the rounds:\n" + drift_);
}

void PlanRunPart::OnEnded() {
  const repeat::PlanSession& session = plan_session();
  PlanResult result{session.plan(), session.Outcome()};
  // A launch that could not be written or started ends the session with its own words.
  result.exit = repeat::ExitOf(session.runner().ending(), !session.Failed());
  drift_ = repeat::DriftLines(result.outcome.drifts);
  under_way_.reset();
  if (on_ended) on_ended(result);
}

// The plan was cut short by Windows' end: it is offered again at the next start.
void PlanRunPart::OnEndNow() {
  if (under_way_) under_way_->Keep();
}

}  // namespace vantrel::results_app
