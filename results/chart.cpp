/*
 * Turns chart values into the text shown to the user.
 */
#include "results/chart.h"

#include <cstdio>

namespace vantrel::results {

std::string TimestampText(const Timestamp& time) {
  char text[64];
  // Zero padding gives the fields fixed widths, so for years of four digits text order is time
  // order.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return text;
}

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
