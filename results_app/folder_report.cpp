#include "results_app/folder_report.h"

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
  for (std::size_t i = 0; i < problems.size(); ++i) {
    report += '\n';
    report += results::ProblemText(problems[i]);
    if (problems[i].run_kept) report += " (the run is listed all the same)";
    // After the last problem kept of a file, how many more it has.
    if (i + 1 < problems.size() && problems[i + 1].file == problems[i].file) continue;
    for (const results::ProblemsLeftOut& left : charts.list.left_out) {
      if (left.file != problems[i].file) continue;
      report += "\n" + left.file + ": " + std::to_string(left.count) +
                (left.count == 1 ? " more problem" : " more problems") + " not listed";
    }
  }
  return report;
}

}  // namespace vantrel::results_app
