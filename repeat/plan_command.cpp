#include "repeat/plan_command.h"

#include "repeat/game_check.h"
#include "repeat/plan_file.h"
#include "text/ascii.h"

namespace vantrel::repeat {
namespace {

constexpr std::string_view kRunOption = "/run";
constexpr std::string_view kReportOption = "/report";

}  // namespace

std::optional<PlanCommand> ReadPlanCommand(std::span<const std::string> arguments) {
  if (arguments.empty() || !text::EqualsIgnoreCase(arguments[0], kRunOption)) return std::nullopt;
  PlanCommand command;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    const bool run = text::EqualsIgnoreCase(option, kRunOption);
    const bool report = text::EqualsIgnoreCase(option, kReportOption);
    if (!run && !report) {
      throw CommandLineError("The command line cannot be read: \"" + option +
                             "\" is not an option (VantrelResults.exe /run PLANFILE [/report FILE])");
    }
    if ((run && i > 0) || (report && command.report_file)) {
      throw CommandLineError("The command line cannot be read: " + option + " stands twice");
    }
    if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
      throw CommandLineError("The command line cannot be read: " + option + " needs a file after it");
    }
    (run ? command.plan_file : command.report_file.emplace()) = arguments[i + 1];
  }
  return command;
}

std::string GameOfPlan(const Plan& plan, platform::FileSystem& files) {
  std::string game;
  for (const PlanConfiguration& configuration : plan.configurations) {
    const std::string& path = configuration.record.game_path;
    if (path.empty()) continue;
    if (!game.empty() && !text::EqualsIgnoreCase(path, game)) {
      throw platform::Error("No game was started: the plan names two games, " + game + " and " + path);
    }
    if (game.empty()) game = path;
  }
  if (game.empty()) throw platform::Error("No game was started: the plan names no game (its field \"game path\")");
  if (const std::string refused = WhyNotTheGame(game, files); !refused.empty()) {
    throw platform::Error("No game was started: " + refused);
  }
  return game;
}

PlanToRun PlanOfCommand(const PlanCommand& command, platform::FileSystem& files) {
  const std::optional<std::string> bytes = files.Read(command.plan_file);
  if (!bytes) throw PlanRefusal(PlanExit::kPlanUnreadable, "Unable to read the plan file " + command.plan_file);
  PlanToRun plan;
  try {
    plan.plan = ReadPlanFile(*bytes);
  } catch (const platform::Error& error) {
    throw PlanRefusal(PlanExit::kPlanUnreadable, command.plan_file + ": " + error.what());
  }
  try {
    plan.game = GameOfPlan(plan.plan, files);
  } catch (const platform::Error& error) {
    throw PlanRefusal(PlanExit::kGameNotFound, error.what());
  }
  return plan;
}

PlanExit EndOfCommand(const PlanCommand& command, PlanExit plan_exit, const std::string& report_page,
                      platform::FileWriter& writer, const std::function<void(std::string_view)>& say) {
  if (!command.report_file) return plan_exit;
  try {
    writer.WriteAll(*command.report_file, report_page);
  } catch (const platform::Error& error) {
    say(error.what());
    return plan_exit == PlanExit::kCompleted ? PlanExit::kReportNotWritten : plan_exit;
  }
  return plan_exit;
}

PlanExit ExitOf(PlanEnding ending, bool written_and_restored) {
  if (!written_and_restored) return PlanExit::kNotWritten;
  switch (ending) {
    case PlanEnding::kCompleted: return PlanExit::kCompleted;
    case PlanEnding::kFailedNoChart:
    case PlanEnding::kFailedHung: return PlanExit::kRunsFailed;
    case PlanEnding::kNone:
    case PlanEnding::kStopped: break;
  }
  return PlanExit::kStopped;
}

}  // namespace vantrel::repeat
