// The page `/report` writes: its table holds each configuration's settings that differ, its runs,
// mean and interval, its ratio to the first with the verdict; the drift; nothing from a file
// unescaped.
#include <gtest/gtest.h>

#include <string>

#include "repeat/plan_table_page.h"
#include "tests/repeat/plan_fixtures.h"

namespace vantrel::repeat {
namespace {

TEST(PlanTablePage, TheTableOfTheConfigurationsAndTheDrift) {
  Plan plan = test_plans::PlanOf(3, 3);
  PlanOutcome outcome{"2026-12-14T20:15:03+01:00#1<b>",
                      "completed: 8 runs of 3 configurations",
                      {{{1, 60.0}, {2, 61.0}, {3, 59.0}}, {{1, 30.0}, {2, 30.3}, {3, 29.7}}, {{1, 45.0}, {2, 46.0}}},
                      {}};
  outcome.drifts = PlanDrifts(outcome.runs);
  const std::string page = PlanTablePage(plan, outcome);
  // Only the resolution differs: its column, and no other setting's.
  EXPECT_NE(page.find("<th>resolution</th><th>runs</th>"), std::string::npos) << page;
  EXPECT_EQ(page.find("<th>texture detail</th>"), std::string::npos);
  EXPECT_NE(
      page.find(
          "<td>1</td><td>1024x768</td><td>3 of 3</td><td>60.00</td><td>57.56 to 62.53 FPS</td><td></td><td></td></tr>"),
      std::string::npos)
      << page;
  EXPECT_NE(page.find("<td>2</td><td>1280x720</td><td>3 of 3</td><td>30.00</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("<td>3 of 3</td><td>30.00</td><td>29.26 to 30.75 FPS</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("<td>50.0 % slower (95 % interval: 51.7 % slower to 48.3 % slower)</td><td>slower</td>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<td>2 of 3</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("Configuration 3: too few runs"), std::string::npos) << page;
  EXPECT_NE(page.find("Plan 2026-12-14T20:15:03+01:00#1&lt;b&gt;"), std::string::npos) << page;
  EXPECT_EQ(page.find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::repeat
