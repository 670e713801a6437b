// A plan in the run journal: its id, its launches' lines, and a plan cut short at every launch
// and continued from what the journal and the charts say, so that in the end each configuration
// has its runs in the balanced order, its launches numbered on, and nothing counted twice.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/error.h"
#include "repeat/plan_journal.h"
#include "results/journal_reader.h"
#include "results/run_join.h"
#include "run/run_command.h"
#include "tests/repeat/plan_fixtures.h"

namespace vantrel::repeat {
namespace {

using test_plans::PlanOf;

constexpr const char* kPlanId = "2026-12-14T20:00:00+01:00#1";

// A launch as the session would make it, and the chart it left, if any.
struct Played {
  PlanStep step;
  std::string line;  // the journal's
  std::optional<results::BenchmarkRun> chart;
};

// The launches' outcomes in order: a chart of this average, or none (a crash).
using Outcomes = std::vector<std::optional<double>>;

// Plays the runner to its end, one launch every three minutes from `first`, the outcomes given
// first, then charts of 50 + the launch's place.
std::vector<Played> Play(const Plan& plan, PlanRunner& runner, const Outcomes& outcomes, int first) {
  std::vector<Played> played;
  for (int guard = 0; guard < 200; ++guard) {
    const PlanStep step = runner.Next();
    if (step.kind == StepKind::kFinished) break;
    if (step.kind == StepKind::kPause) {
      runner.PauseEnded();
      continue;
    }
    const int at = first + static_cast<int>(played.size());
    const platform::ClockTime launched{2026, 12, 14, 20 + at * 3 / 60, at * 3 % 60, 0, 60};
    const run::BenchmarkSelections selections = SelectionsOf(plan.configurations[step.configuration]);
    const run::SeriesTag tag = PlanTag(kPlanId, step);
    Played launch{step,
                  run::JournalLine(run::JournalRecordFor(selections, run::LaunchFor(selections, "UT3.exe"), launched,
                                                         "1.2.0.4", {}, &tag)),
                  std::nullopt};
    const std::size_t i = played.size();
    const std::optional<double> average = i < outcomes.size() ? outcomes[i] : std::optional<double>(50.0 + at);
    if (average) {
      results::BenchmarkRun chart;
      chart.level = "DM-Deck";
      chart.time = {launched.year, launched.month, launched.day, launched.hour, launched.minute, 65};
      chart.average_fps = *average;
      launch.chart = chart;
      runner.RunEnded({RunResult::kChart, *average});
    } else {
      runner.RunEnded({RunResult::kNoChart});
    }
    played.push_back(std::move(launch));
  }
  return played;
}

// What the journal of `played` says, read back and joined to its charts as the results program
// reads them; `last_chart`: whether the last launch's chart had come by then.
std::vector<ConfigurationDone> DoneAfter(const Plan& plan, const std::vector<Played>& played, bool last_chart) {
  std::string journal = run::JournalHeaderLine();
  std::vector<results::BenchmarkRun> charts;
  for (std::size_t i = 0; i < played.size(); ++i) {
    journal += played[i].line;
    if (played[i].chart && (last_chart || i + 1 < played.size())) charts.push_back(*played[i].chart);
  }
  const results::Journal read = results::ReadJournal(journal);
  EXPECT_TRUE(read.problems.empty());
  const results::RunJoin join = results::JoinRuns(charts, read.entries);
  const auto averages = AveragesOfEntries(charts, join, read.entries.size());
  return DoneOfPlan(plan, LaunchesOfPlan(plan, kPlanId, read.entries, averages));
}

TEST(PlanJournal, APlanCutShortAtEveryLaunchGoesOnWhereItWas) {
  const Plan plan = PlanOf(2, 3, true, 10);
  // B's first counted run crashes once and is started again.
  const Outcomes outcomes = {40, 41, 60, std::nullopt, 61};
  PlanRunner whole(plan);
  const std::vector<Played> all = Play(plan, whole, outcomes, 0);
  ASSERT_EQ(whole.ending(), PlanEnding::kCompleted);
  ASSERT_EQ(all.size(), 9u);
  std::vector<Slot> counted_order;
  for (const Played& launch : all)
    if (!launch.step.warm_up && launch.chart) counted_order.push_back({launch.step.configuration, launch.step.round});
  ASSERT_EQ(counted_order, BalancedOrder(std::vector<int>{3, 3}));

  for (std::size_t cut = 0; cut <= all.size(); ++cut) {
    for (const bool last_chart : {true, false}) {
      const std::vector<Played> before(all.begin(), all.begin() + cut);
      const std::string name = std::to_string(cut) + " launches" + (last_chart ? "" : ", the last cut short");
      const std::vector<ConfigurationDone> done = DoneAfter(plan, before, last_chart);

      // The counted runs with a chart, and the launches, of each configuration so far.
      std::vector<ConfigurationDone> expected(2);
      for (std::size_t i = 0; i < before.size(); ++i) {
        ConfigurationDone& of = expected[before[i].step.configuration];
        of.launches = before[i].step.launch;
        if (!before[i].step.warm_up && before[i].chart && (last_chart || i + 1 < before.size()))
          of.averages.push_back(before[i].chart->average_fps);
      }
      ASSERT_EQ(done, expected) << name;

      // Going on: the warm-ups again, then the first slot not done, and on to the plan's end.
      PlanRunner resumed(plan, done);
      const std::vector<Played> after = Play(plan, resumed, {}, static_cast<int>(cut));
      EXPECT_EQ(resumed.ending(), PlanEnding::kCompleted) << name;
      std::vector<Slot> order;
      std::map<int, int> last_launch;
      bool warming = true;
      for (const std::vector<Played>* part : {&before, &after}) {
        for (std::size_t i = 0; i < part->size(); ++i) {
          const Played& launch = (*part)[i];
          const bool charted = launch.chart && (part == &after || last_chart || i + 1 < part->size());
          if (!launch.step.warm_up && charted) order.push_back({launch.step.configuration, launch.step.round});
          EXPECT_GT(launch.step.launch, last_launch[launch.step.configuration]) << name << ": launches numbered on";
          last_launch[launch.step.configuration] = launch.step.launch;
        }
      }
      for (const Played& launch : after) {
        if (!launch.step.warm_up) warming = false;
        EXPECT_TRUE(warming || !launch.step.warm_up) << name << ": the warm-ups come first";
      }
      EXPECT_EQ(order, BalancedOrder(std::vector<int>{3, 3})) << name;
      for (int c = 0; c < 2; ++c) EXPECT_EQ(resumed.Runs(c).size(), 3u) << name;
    }
  }
}

TEST(PlanJournal, AJournalOfAnotherPlanIsNotContinued) {
  const Plan plan = PlanOf(2, 2);
  PlanRunner runner(plan);
  const std::vector<Played> played = Play(plan, runner, {}, 0);
  const std::string journal = run::JournalHeaderLine() + played[0].line + played[1].line;
  const results::Journal read = results::ReadJournal(journal);
  const std::vector<std::optional<double>> averages(read.entries.size());
  // Its own plan: both launches, each of its configuration.
  EXPECT_EQ(LaunchesOfPlan(plan, kPlanId, read.entries, averages).size(), 2u);
  EXPECT_TRUE(LaunchesOfPlan(plan, "another plan", read.entries, averages).empty());

  Plan swapped = PlanOf(2, 2);
  std::swap(swapped.configurations[0], swapped.configurations[1]);
  struct Case {
    const char* name;
    Plan plan;
    const char* what;
  };
  const Case cases[] = {
      {"a plan of one configuration", PlanOf(1, 2), "line 3 of the run journal names its configuration \"2\""},
      {"a plan whose configurations changed places", swapped,
       "line 2 of the run journal ran its configuration 1 with other settings"},
  };
  for (const Case& c : cases) {
    try {
      LaunchesOfPlan(c.plan, kPlanId, read.entries, averages);
      ADD_FAILURE() << c.name;
    } catch (const platform::Error& error) {
      EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << c.name << ": " << error.what();
    }
  }
}

TEST(PlanJournal, IdsAndTags) {
  const std::string started = "2026-12-14T20:00:00+01:00";
  run::JournalRecord series;
  series.map = "DM-Deck";
  series.series = started + "#1";
  run::JournalRecord plan_launch = series;
  plan_launch.series = started + "#2/1";
  plan_launch.plan = started + "#2";
  results::Journal journal;
  EXPECT_EQ(NewPlanId(started, journal), started + "#1");
  journal.entries.push_back(results::MakeJournalEntry(2, {}, series));
  EXPECT_EQ(NewPlanId(started, journal), started + "#2") << "a series' id is taken";
  journal.entries.push_back(results::MakeJournalEntry(3, {}, plan_launch));
  EXPECT_EQ(NewPlanId(started, journal), started + "#3") << "a plan's id is taken";

  PlanStep step;
  step.configuration = 1;
  step.launch = 4;
  step.warm_up = true;
  const run::SeriesTag tag = PlanTag("P#1", step);
  EXPECT_EQ(tag.series, "P#1/2");
  EXPECT_EQ(tag.run, 4);
  EXPECT_TRUE(tag.warm_up);
  EXPECT_EQ(tag.plan, "P#1");
  EXPECT_EQ(tag.plan_configuration, 2);
}

}  // namespace
}  // namespace vantrel::repeat
