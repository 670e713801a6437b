/*
 * Builds the report from a first line, the run count or the reason for an empty list, and, if
 * there were problems, a heading with one entry for each; no newline is added at the end.
 */
#include "app/results/folder_report.h"

namespace vantrel::app {

std::string FolderReport(const results::FolderCharts& charts, const std::string& folder) {
  const std::size_t count = charts.list.runs.size();
  std::string report = count > 0 ? std::to_string(count) + (count == 1 ? " run" : " runs") + " read from " + folder
                                 : results::EmptyListMessage(charts, folder);
  if (charts.list.problems.empty()) return report;
  report += "\nNot everything could be read:";
  for (const results::Problem& problem : charts.list.problems) {
    report += '\n';
    report += results::ProblemText(problem);
    if (problem.run_kept) report += " (the run is listed all the same)";
  }
  return report;
}

}  // namespace vantrel::app
