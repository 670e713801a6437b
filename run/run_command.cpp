#include "run/run_command.h"

#include "text/int_text.h"
#include "run/remembered_folders.h"
#include "text/split.h"

namespace vantrel::run {

namespace {
constexpr const char* kGameExe = "UT3.exe";

struct CommandParts {
  std::string map;
  std::string mode;
  std::string width;
  std::string height;
};

CommandParts SplitEntries(const BenchmarkSelections& selections) {
  CommandParts parts;
  parts.height = selections.resolution;
  text::SplitAtFirst(parts.height, "x", parts.width);
  parts.mode = selections.level;
  text::SplitAtFirst(parts.mode, "_", parts.map);
  return parts;
}

// A bot match only for the mode "bot" exactly; anything else is a fly-through.
bool IsBotMatch(const CommandParts& parts) { return parts.mode == "bot"; }

std::string CommandLine(const CommandParts& parts, const BenchmarkSelections& selections) {
  const std::string sound_switch = selections.sound ? "" : " -nosound";
  std::string line = parts.map;
  if (IsBotMatch(parts)) {
    line += "?numplay=" + std::to_string(selections.bots) + "?timelimit=5?automatedperftesting=1 -seconds=";
  } else {
    line += "?causeevent=FlyThrough?quickstart=1?nocustomchars=1?numplay=0 -seconds=";
  }
  line += std::to_string(selections.seconds) + " -ResX=" + parts.width + " -ResY=" + parts.height +
          " -unattended -novsync" + sound_switch + " -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup";
  return line;
}

// The height is looked at only when the width fits.
bool LargerThanScreen(const CommandParts& parts, const platform::ScreenSize& size) {
  if (text::StrToInt(parts.width) > size.width) return true;
  return text::StrToInt(parts.height) > size.height;
}
}  // namespace

std::string BuildCommandLine(const BenchmarkSelections& selections) {
  return CommandLine(SplitEntries(selections), selections);
}

Launch LaunchFor(const BenchmarkSelections& selections, std::string executable) {
  const CommandParts parts = SplitEntries(selections);
  return {parts.map, IsBotMatch(parts), CommandLine(parts, selections), std::move(executable)};
}

void RunCommand(const BenchmarkSelections& selections, const RunEnvironment& env) {
  // The dialog's outcome is not consulted: a cancel leaves the earlier pick (or nothing).
  const std::string exe = env.files.Exists(kGameExe) ? std::string(kGameExe) : env.game_dialog.Execute();

  const CommandParts parts = SplitEntries(selections);
  RememberedFolders folders(env.folders);
  // The size is asked before the writes, since under Wine a query right after them waits for the
  // system to catch up; the comparison, which a resolution that is not a number stops, stays after.
  const platform::ScreenSize screen = env.screen.PrimarySize();
  BackupAndWrite(selections, {env.files, env.profile, folders}, env.backup);
  const Launch launch = LaunchFor(selections, exe);

  if (LargerThanScreen(parts, screen) && !env.question.AskYesNo(kResolutionQuestion)) return;

  // The shell's answer changes nothing the player sees; it only tells the journal whether a game
  // started. A dialog cancelled before any pick leaves no name to start.
  const bool started = env.shell.Execute("open", exe, launch.command_line, platform::kShowNormal) && !exe.empty();
  if (started && env.journal) {
    WriteRunJournal(*env.journal, folders, selections, launch, env.series);
  }
}

}  // namespace vantrel::run
