#include "results_app/plan_part.h"

#include <windows.h>

#include "platform/error.h"
#include "repeat/plan_journal.h"
#include "results_app/results_window.h"
#include "text/timestamp.h"

namespace vantrel::results_app {

std::int64_t SteadyMilliseconds() { return static_cast<std::int64_t>(GetTickCount64()); }

PlanPart::PlanPart(const PlanPartServices& services, PlanPartHooks hooks)
    : services_(services), hooks_(std::move(hooks)) {}

void PlanPart::Start(repeat::Plan plan, std::string game, const results::Journal& journal) {
  const platform::ClockTime t = services_.repeat.clock.Now();
  const std::string started =
      text::LocalTimeText({{t.year, t.month, t.day, t.hour, t.minute, t.second}, t.utc_offset_minutes});
  Begin({std::move(plan), std::move(game), repeat::NewPlanId(started, journal)});
}

void PlanPart::Resume(const repeat::PlanUnderWay& resumed, std::string game,
                      std::vector<repeat::ConfigurationDone> done) {
  Begin({resumed.plan, std::move(game), resumed.plan_id, std::move(done)});
}

void PlanPart::Begin(repeat::PlanStart start) {
  if (Running()) throw platform::Error("A plan is running already");
  const RepeatServices& repeat = services_.repeat;
  // The game the plan was run with goes with it, for going on with it after a cut.
  for (repeat::PlanConfiguration& configuration : start.plan.configurations)
    configuration.record.game_path = start.game;
  result_.reset();
  failed_ = false;
  auto session = std::make_unique<repeat::PlanSession>(
      repeat::SessionServices{repeat.files, repeat.profile, services_.folders, repeat.games, services_.charts,
                              repeat.clock, repeat.backup, repeat.journal, hooks_.game_ended},
      start);
  under_way_.reset();
  under_way_ = std::make_unique<repeat::PlanUnderWayRecord>(
      repeat::PlanUnderWayRecord::Services{services_.writer, repeat.files, services_.folders, repeat.backup.claims,
                                           repeat.journal ? &repeat.journal->file : nullptr},
      repeat::PlanUnderWay{start.plan_id, start.plan});
  session_ = std::move(session);
  Tick();
}

void PlanPart::Tick() {
  if (!Running()) return;
  const std::int64_t now = SteadyMilliseconds();
  try {
    session_->Tick(now);
  } catch (const platform::Error&) {
    failed_ = true;
    if (session_->Ended()) Ended();
    throw;
  }
  if (session_->TakeRunEnded() && hooks_.run_ended) hooks_.run_ended();
  if (session_->Ended()) return Ended();
  hooks_.wake_after(static_cast<unsigned>(session_->WakeAfterMs(now)));
  hooks_.show(ProgressText());
}

void PlanPart::StopAfterThisRun() {
  if (!Running()) return;
  session_->StopAfterThisRun();
  Tick();
}

void PlanPart::StopNow() {
  if (!Running()) return;
  session_->StopNow();
  Tick();
}

void PlanPart::Abandon() {
  if (!Running()) return;
  session_->Abandon();
  Ended();
}

void PlanPart::OnSessionEnd() {
  if (!Running()) return;
  if (under_way_) under_way_->Keep();
  try {
    session_->StopNow();
    session_->Tick(SteadyMilliseconds());
  } catch (const platform::Error&) {
  }
}

std::string PlanPart::ProgressText() const {
  if (!session_) return "";
  return "Plan: " + session_->StatusText(SteadyMilliseconds());
}

void PlanPart::Ended() {
  if (result_) return;
  PlanResult result{session_->plan(), session_->Outcome()};
  result.exit = repeat::ExitOf(session_->runner().ending(), !failed_ && !session_->Failed());
  result.status = session_->StatusText(SteadyMilliseconds());
  const std::string drift = repeat::DriftLines(result.outcome.drifts);
  if (!drift.empty()) result.status += "\nDrift across the rounds:\n" + drift;
  result_ = std::move(result);
  under_way_.reset();
  hooks_.show(ProgressText());
  if (hooks_.ended) hooks_.ended();
}

}  // namespace vantrel::results_app
