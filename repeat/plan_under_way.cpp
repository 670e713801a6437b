#include "repeat/plan_under_way.h"

#include "platform/error.h"
#include "repeat/plan_file.h"
#include "repeat/plan_journal.h"
#include "run/locations.h"
#include "text/csv.h"

namespace vantrel::repeat {

std::string PlanUnderWayFile(platform::Folders& folders) {
  return run::StatsDir(folders) + std::string(kPlanUnderWayFileName);
}

std::string PlanUnderWayText(const PlanUnderWay& under_way) {
  return text::CsvLine(std::vector<std::string>{std::string(kPlanUnderWayMark), under_way.plan_id}) +
         PlanFileText(under_way.plan);
}

PlanUnderWay ReadPlanUnderWay(std::string_view bytes) {
  const text::CsvRecord first = text::ReadCsvRecord(bytes, 0);
  if (!first.complete || !first.well_formed || first.fields.size() != 2 || first.fields[0] != kPlanUnderWayMark ||
      first.fields[1].empty()) {
    throw platform::Error("The plan cut short cannot be continued: its file is damaged");
  }
  try {
    return {first.fields[1], ReadPlanFile(bytes.substr(first.next))};
  } catch (const platform::Error& error) {
    throw platform::Error(std::string("The plan cut short cannot be continued: ") + error.what());
  }
}

PlanUnderWayRecord::PlanUnderWayRecord(const Services& services, const PlanUnderWay& under_way)
    : services_(services), path_(PlanUnderWayFile(services.folders)) {
  if (services_.claims) services_.claims->Take(path_);
  try {
    if (services_.journal_file) services_.journal_file->CreateFolders(run::StatsDir(services_.folders));
    services_.writer.WriteAll(path_, PlanUnderWayText(under_way));
  } catch (...) {
    if (services_.claims) services_.claims->Release(path_);
    throw;
  }
}

PlanUnderWayRecord::~PlanUnderWayRecord() {
  if (!keep_) services_.files.Delete(path_);
  if (services_.claims) services_.claims->Release(path_);
}

Resumption ResumptionOf(const PlanUnderWay& under_way, std::span<const results::JournalEntry> entries,
                        std::span<const std::optional<double>> averages) {
  Resumption resumption;
  const std::vector<PlanLaunch> launches = LaunchesOfPlan(under_way.plan, under_way.plan_id, entries, averages);
  resumption.done = DoneOfPlan(under_way.plan, launches);
  for (std::size_t c = 0; c < under_way.plan.configurations.size(); ++c) {
    resumption.runs_done += static_cast<int>(resumption.done[c].averages.size());
    resumption.runs += under_way.plan.configurations[c].runs;
  }
  const std::size_t k = under_way.plan.configurations.size();
  resumption.question = "A plan of " + std::to_string(k) + (k == 1 ? " configuration" : " configurations") +
                        " was cut short with " + std::to_string(resumption.runs_done) + " of its " +
                        std::to_string(resumption.runs) +
                        " runs done. Your game configuration is back as it was. Continue the plan? The runs "
                        "done count.";
  return resumption;
}

}  // namespace vantrel::repeat
