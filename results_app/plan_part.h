#pragma once
// A plan of configurations run from the results program: its session against the system, the
// plan under way kept beside the journal while it runs, its stops, and at the end what it did and
// its exit code. The window it runs in gives the timer, the progress line and the messages
// (hooks); everything here runs on the window's thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart_folder.h"
#include "platform/export_file.h"
#include "platform/folders.h"
#include "repeat/plan.h"
#include "repeat/plan_command.h"
#include "repeat/plan_session.h"
#include "repeat/plan_table_page.h"
#include "repeat/plan_under_way.h"
#include "results/journal_reader.h"

namespace vantrel::results_app {

struct RepeatServices;

struct PlanPartServices {
  const RepeatServices& repeat;
  platform::Folders& folders;
  platform::ChartFolder& charts;
  platform::FileWriter& writer;
};

struct PlanPartHooks {
  std::function<void(unsigned milliseconds)> wake_after;  // Tick after this long, at the latest
  std::function<void()> game_ended;                       // called on another thread when a game ends: Tick soon
  std::function<void(const std::string&)> show;           // the progress line
  std::function<void()> run_ended;                        // a chart came: the lists are worth reading again
  std::function<void()> ended;                            // the plan has ended: Result() says how
};

struct PlanResult {
  repeat::Plan plan;
  repeat::PlanOutcome outcome;
  repeat::PlanExit exit = repeat::PlanExit::kStopped;
  std::string status;  // "The plan has ended: completed: ...", then the drift, a line each
};

class PlanPart {
 public:
  PlanPart(const PlanPartServices& services, PlanPartHooks hooks);

  // Starts `plan` with the game at `game`: a new plan, with its id made from `journal`, or the one
  // cut short that `resumed` names, going on from what it did. Throws platform::Error when the plan
  // cannot start; nothing has run then.
  void Start(repeat::Plan plan, std::string game, const results::Journal& journal);
  void Resume(const repeat::PlanUnderWay& resumed, std::string game, std::vector<repeat::ConfigurationDone> done);
  bool Running() const { return session_ != nullptr && !session_->Ended(); }
  bool Stopping() const { return session_ != nullptr && session_->Stopping(); }

  // Moves the plan on; throws platform::Error with the player's message (the plan has then ended).
  void Tick();
  void StopAfterThisRun();
  void StopNow();
  bool WaitsOnlyForOthers() const { return session_ != nullptr && session_->WaitsOnlyForOthers(); }
  void Abandon();
  // Windows ends the session: the game ends, the configuration goes back, and the plan is offered
  // again at the next start.
  void OnSessionEnd();

  // What is under way, in a line: "Plan: Configuration 2 of 3, round 1 of 4, about 40 s left; ...".
  std::string ProgressText() const;
  // Once ended.
  const std::optional<PlanResult>& Result() const { return result_; }

 private:
  void Begin(repeat::PlanStart start);
  void Ended();

  PlanPartServices services_;
  PlanPartHooks hooks_;
  std::unique_ptr<repeat::PlanSession> session_;
  std::unique_ptr<repeat::PlanUnderWayRecord> under_way_;
  std::optional<PlanResult> result_;
  bool failed_ = false;  // an error of its own ended it
};

// The milliseconds of the steady clock the sessions are timed by.
std::int64_t SteadyMilliseconds();

}  // namespace vantrel::results_app
