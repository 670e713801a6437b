/*
 * Builds the report's text from a finished reading: a headline, the runs whose chart never came,
 * then the problems line by line up to a limit, and a tally of what did not fit. It only reads
 * `charts` and touches no control, so the reading's thread can run it. The problems of one file
 * must stand next to each other in the list, as a change of name is what marks a file's end.
 */
#include "results_app/folder_report.h"

#include <string_view>
#include <unordered_map>

namespace vantrel::results_app {

std::string FolderReport(const results::FolderCharts& charts, const std::string& folder) {
  const std::size_t count = charts.list.runs.size();
  std::string report = count > 0 ? std::to_string(count) + (count == 1 ? " run" : " runs") + " read from " + folder
                                 : results::EmptyListMessage(charts, folder);
  if (const std::size_t missing = charts.join.entries_without_chart.size(); missing > 0) {
    report += '\n';
    report += std::to_string(missing);
    report += missing == 1 ? " run was started but its chart never came (greyed in the list)"
                           : " runs were started but their charts never came (greyed in the list)";
  }
  if (charts.list.problems.empty()) return report;
  report += "\nNot everything could be read:";
  const auto& problems = charts.list.problems;
  std::unordered_map<std::string_view, std::size_t> left_out;  // by file
  // The keys view names held by `charts`, which outlives the map; several entries for one file add
  // up.
  for (const results::ProblemsLeftOut& left : charts.list.left_out) left_out[left.file] += left.count;
  const auto last_of_its_file = [&](std::size_t i) {
    return i + 1 == problems.size() || problems[i + 1].file != problems[i].file;
  };
  std::size_t lines = 0, i = 0;
  for (; i < problems.size() && lines < kMostProblemLines; ++i) {
    report += '\n';
    report += results::ProblemText(problems[i]);
    if (problems[i].run_kept) report += " (the run is listed all the same)";
    ++lines;
    // After the last problem kept of a file, how many more it has.
    if (!last_of_its_file(i)) continue;
    if (const auto left = left_out.find(problems[i].file); left != left_out.end()) {
      report += "\n" + problems[i].file + ": " + std::to_string(left->second) +
                (left->second == 1 ? " more problem" : " more problems") + " not listed";
      ++lines;
    }
  }
  // A folder of thousands of damaged files: the edit box would take seconds to lay out their lines.
  std::size_t more = 0;
  // Goes on from where the listing stopped, so a file whose count is already written is not
  // counted twice. A file with 3 kept problems unlisted and 40 left out adds 43.
  for (std::size_t j = i; j < problems.size(); ++j) {
    ++more;
    if (last_of_its_file(j)) {
      if (const auto left = left_out.find(problems[j].file); left != left_out.end()) more += left->second;
    }
  }
  if (more > 0)
    report += "\n..." + std::to_string(more) + (more == 1 ? " more problem" : " more problems") + " not listed";
  return report;
}

}  // namespace vantrel::results_app
