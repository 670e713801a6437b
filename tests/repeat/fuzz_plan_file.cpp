// libFuzzer target for the plan file's reader. Beyond "no crash", it checks what running a plan
// relies on: a file is either a plan or refused with the file's line, never anything else thrown;
// a plan read holds 1 to 24 configurations of 1 to 50 runs, each starting the game with the
// command line its settings make, and writes back to a file that reads as the same plan.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "repeat/plan_file.h"
#include "run/run_command.h"

using namespace vantrel::repeat;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t lines = 1;
  for (char c : bytes) lines += c == '\n';
  Plan plan;
  try {
    plan = ReadPlanFile(bytes);
  } catch (const PlanFileError& error) {
    // At the end of the file the line after the last is named.
    Check(error.line() >= 1 && error.line() <= lines + 1 && *error.what() != '\0');
    return 0;
  }
  Check(!plan.configurations.empty() && plan.configurations.size() <= static_cast<std::size_t>(kMostConfigurations));
  Check(plan.pause_seconds >= 0 && plan.pause_seconds <= kLongestPauseSeconds);
  for (const PlanConfiguration& configuration : plan.configurations) {
    Check(configuration.runs >= 1 && configuration.runs <= kMostRuns);
    Check(vantrel::run::BuildCommandLine(SelectionsOf(configuration)) == configuration.record.command_line);
  }
  Check(ReadPlanFile(PlanFileText(plan)) == plan);
  return 0;
}
