#pragma once
// The results program run from a script: `VantrelResults.exe /run PLANFILE [/report FILE]` runs
// the plan without a question, and says how it went in its exit code. Nothing waits for a person:
// what would be a box goes to standard error.
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/error.h"
#include "platform/export_file.h"
#include "platform/file_system.h"
#include "repeat/plan.h"
#include "repeat/plan_runner.h"

namespace vantrel::repeat {

// The exit codes, as the README and the players' guide list them.
enum class PlanExit : int {
  kCompleted = 0,       // every run of the plan done (and its report written, when asked for)
  kCommandLine = 1,     // the command line is not one the program knows
  kPlanUnreadable = 2,  // the plan file cannot be read, or is not a plan that can be run
  kGameNotFound = 3,    // no game to start: the plan names none, or one that is not UT3.exe
  kRunsFailed = 4,      // the game ended twice in a row without a chart, or did not end
  kStopped = 5,         // stopped: Stop, the window closed, Windows ended, a game left running
  kNotWritten = 6,      // the configuration could not be written or put back, or the game not started
  kReportNotWritten = 7,
};

struct PlanCommand {
  std::string plan_file;
  std::optional<std::string> report_file;
};

// The command line's arguments after the program's name, as typed: nothing when they do not ask
// for a plan (`/run`, letter case aside, first); a CommandLineError when they ask for one wrongly.
class CommandLineError : public platform::Error {
 public:
  using platform::Error::Error;
};
std::optional<PlanCommand> ReadPlanCommand(std::span<const std::string> arguments);

// The game the plan starts: the one its configurations name (all the same one), when it is the
// game. Throws platform::Error saying why not otherwise.
std::string GameOfPlan(const Plan& plan, platform::FileSystem& files);

// Why a plan given on the command line is not run, with the exit code that says it.
class PlanRefusal : public platform::Error {
 public:
  PlanRefusal(PlanExit exit, const std::string& what) : platform::Error(what), exit_(exit) {}
  PlanExit exit() const { return exit_; }

 private:
  PlanExit exit_;
};

struct PlanToRun {
  Plan plan;
  std::string game;
};

// The command's plan file read and its game found; throws PlanRefusal ("night.csv: This plan
// cannot be run: line 4, field "texture detail": ...", kPlanUnreadable; kGameNotFound).
PlanToRun PlanOfCommand(const PlanCommand& command, platform::FileSystem& files);

// At the plan's end: its report written when asked for, and the exit code. A report that cannot
// be written is said through `say` and turns a success into kReportNotWritten.
PlanExit EndOfCommand(const PlanCommand& command, PlanExit plan_exit, const std::string& report_page,
                      platform::FileWriter& writer, const std::function<void(std::string_view)>& say);

// The exit code of a plan that has ended so; `written_and_restored`: every launch's configuration
// was written and its game started, and the configuration is back (not LaunchSession::Failed).
PlanExit ExitOf(PlanEnding ending, bool written_and_restored);

}  // namespace vantrel::repeat
