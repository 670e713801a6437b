#pragma once
// The plan a results program runs, kept beside the run journal while it runs, so that when the
// program, Windows or the game dies midway the next start can offer to go on with it: its id and
// the plan's file, which the journal's lines of its launches do not hold (the counts, the
// warm-up, the pause). It is there only while the plan runs, or after it was cut short.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/appending_file.h"
#include "platform/claims.h"
#include "platform/export_file.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "repeat/plan.h"
#include "repeat/plan_runner.h"
#include "results/journal_reader.h"

namespace vantrel::repeat {

inline constexpr std::string_view kPlanUnderWayFileName = "Vantrel plan under way.csv";
inline constexpr std::string_view kPlanUnderWayMark = "Vantrel plan under way";

// In the statistics folder, beside the journal.
std::string PlanUnderWayFile(platform::Folders& folders);

struct PlanUnderWay {
  std::string plan_id;
  Plan plan;
  friend bool operator==(const PlanUnderWay&, const PlanUnderWay&) = default;
};

// "Vantrel plan under way,<plan id>", then the plan's file (plan_file.h).
std::string PlanUnderWayText(const PlanUnderWay& under_way);
// Throws platform::Error when the file is not one.
PlanUnderWay ReadPlanUnderWay(std::string_view bytes);

// The file while a plan runs, claimed so that another copy of the program starting meanwhile does
// not offer to go on with it: written when made (throws platform::Error when it cannot be), and
// deleted when dropped, unless Keep() was called: a plan cut short by the end of Windows' session
// is offered again at the next start.
class PlanUnderWayRecord {
 public:
  struct Services {
    platform::FileWriter& writer;
    platform::FileSystem& files;
    platform::Folders& folders;
    platform::Claims* claims = nullptr;
    // The journal's: it makes the statistics folder when it is missing.
    platform::AppendingFile* journal_file = nullptr;
  };
  PlanUnderWayRecord(const Services& services, const PlanUnderWay& under_way);
  ~PlanUnderWayRecord();
  PlanUnderWayRecord(const PlanUnderWayRecord&) = delete;
  PlanUnderWayRecord& operator=(const PlanUnderWayRecord&) = delete;
  void Keep() { keep_ = true; }

 private:
  Services services_;
  std::string path_;
  bool keep_ = false;
};

// What the journal says the plan did, for going on with it, and the question that offers it.
struct Resumption {
  std::vector<ConfigurationDone> done;
  int runs_done = 0;
  int runs = 0;
  std::string question;
};
// `averages`: by journal entry, its chart's (AveragesOfEntries). Throws platform::Error when the
// journal's launches are not this plan's (LaunchesOfPlan).
Resumption ResumptionOf(const PlanUnderWay& under_way, std::span<const results::JournalEntry> entries,
                        std::span<const std::optional<double>> averages);

}  // namespace vantrel::repeat
