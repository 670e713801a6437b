// Writes a report of each kind the window saves (one run, two runs, one series, two series) into
// the folder given, for a browser to open: "one run.html" and so on. The map's name is hostile, so
// a page that let markup through would show it. Two more compare runs of custom detail on a whole
// machine, with every field a journal line holds: the longest settings a page carries. Two plans'
// pages end the set: a sweep of resolutions and an A against B.
// Usage: report_samples FOLDER
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "results_app/plan_report.h"
#include "tests/results_app/plan_fixture.h"
#include "tests/results_app/report_fixture.h"

int main(int argc, char** argv) {
  using namespace vantrel::results_app;
  if (argc != 2) {
    std::fprintf(stderr, "usage: report_samples FOLDER\n");
    return 2;
  }
  const vantrel::results::ListedRuns listed = report_fixture::Listed(report_fixture::kHostileMap);
  const vantrel::results::Series a = report_fixture::SeriesOf(listed, {0, 1}),
                                 b = report_fixture::SeriesOf(listed, {2, 3});
  const vantrel::results::ListedRuns custom = report_fixture::CustomListed();
  const vantrel::results::Series custom_a = report_fixture::SeriesOf(custom, {0, 1}),
                                 custom_b = report_fixture::SeriesOf(custom, {2, 3});
  std::vector<report_fixture::Selection> selections = report_fixture::Selections(listed, a, b);
  for (report_fixture::Selection& selection : report_fixture::CustomSelections(custom, custom_a, custom_b))
    selections.push_back(std::move(selection));
  const ReportStamp stamp{"0.2.0.45", "2026-12-14 20:15"};
  std::vector<std::pair<std::string, std::string>> pages;
  for (const report_fixture::Selection& selection : selections)
    pages.emplace_back(selection.name, ReportHtml(selection.report, stamp));
  pages.emplace_back("a plan, resolutions", PlanReportPage(plan_fixture::Sweep(), stamp));
  pages.emplace_back("a plan, A against B", PlanReportPage(plan_fixture::AAgainstB(), stamp));
  for (const auto& [name, page] : pages) {
    const std::string path = std::string(argv[1]) + "/" + name + ".html";
    std::ofstream out(path, std::ios::binary);
    out << page;
    if (!out.flush()) {
      std::fprintf(stderr, "report_samples: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
