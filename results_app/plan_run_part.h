#pragma once
// A plan of configurations run from the results window: its session, on the window's session part
// (session_part.h), the plan under way kept beside the journal while it runs, and at the end what
// it did, its drift and its exit code.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "repeat/plan.h"
#include "repeat/plan_command.h"
#include "repeat/plan_session.h"
#include "repeat/plan_under_way.h"
#include "results/journal_reader.h"
#include "results_app/results_services.h"
#include "results_app/session_part.h"

namespace vantrel::results_app {

struct PlanResult {
  repeat::Plan plan;
  repeat::PlanOutcome outcome;
  repeat::PlanExit exit = repeat::PlanExit::kStopped;
};

class PlanRunPart : public SessionPart {
 public:
  PlanRunPart(ui::Form& window, Host& host, const ResultsServices& services, ProgressPanel& panel);

  // Runs `plan` with the game at `game`: a new plan, its id made from `journal`. Throws
  // platform::Error when it cannot start; nothing has run then.
  void Start(repeat::Plan plan, std::string game, const results::Journal& journal);
  // Goes on with the plan cut short, from what it did.
  void Resume(const repeat::PlanUnderWay& resumed, std::vector<repeat::ConfigurationDone> done);

  // Called once the plan has ended, with what it did.
  std::function<void(const PlanResult&)> on_ended;

 private:
  void Begin(repeat::PlanStart start);
  std::string StatusText(std::int64_t now_ms) const override { return plan_session().StatusText(now_ms); }
  std::string StepText(std::int64_t now_ms) const override { return plan_session().StepText(now_ms); }
  std::string FiguresNow() const override { return plan_session().FiguresNow(); }
  repeat::SessionMoment MomentAt(std::int64_t now_ms) const override { return plan_session().MomentAt(now_ms); }
  std::string EndedLine(const std::string& ending) const override;
  void OnEnded() override;
  void OnEndNow() override;
  const repeat::PlanSession& plan_session() const { return *static_cast<const repeat::PlanSession*>(session()); }

  std::unique_ptr<repeat::PlanUnderWayRecord> under_way_;
  std::string title_;
  std::string drift_;  // of the plan that ended last, a line a configuration
};

}  // namespace vantrel::results_app
