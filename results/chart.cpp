#include "results/chart.h"

#include <cstdio>

namespace vantrel::results {

std::string ModeText(Mode mode) {
  switch (mode) {
    case Mode::kBotMatch: return "bot match";
    case Mode::kFlyThrough: return "fly-through";
    case Mode::kUnknown: break;
  }
  // Outside the switch, so a value that matches no enumerator gets a text too.
  return "unknown";
}

std::string BucketLabel(const Bucket& bucket) {
  return std::to_string(bucket.low) + " - " + std::to_string(bucket.high);
}

std::string ProblemText(const Problem& problem) {
  if (problem.own_sentence) return problem.what;
  std::string text = problem.file;
  if (problem.line > 0) text += ", line " + std::to_string(problem.line);
  return text + ": " + problem.what;
}

}  // namespace vantrel::results
