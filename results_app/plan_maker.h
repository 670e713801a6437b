#pragma once
// Plans from the results window: "Compare by running..." (two runs or series: A, B), "Sweep..."
// (one run or series, one or two of its settings varied), "Save plan..." from their dialogs, and
// "Run plan..." of a plan file. Whatever starts a plan hands it to the window's RunPlan; a plan
// file that is not one that can be run is refused with its line and field, and nothing is run.
#include <functional>
#include <memory>
#include <vector>

#include "platform/export_file.h"
#include "platform/file_system.h"
#include "repeat/plan.h"
#include "results_app/plan_dialog.h"
#include "run/journal_record.h"
#include "ui/window.h"

namespace vantrel::results_app {

class PlanMaker {
 public:
  struct Services {
    platform::SaveDialog& save_dialog;
    platform::FileWriter& writer;
    platform::OpenDialog* open_dialog = nullptr;  // none: no plan file can be run
    platform::FileSystem* files = nullptr;
  };
  // `run_plan` starts a plan: the window's RunPlan; `closed` is called once a dialog has closed.
  PlanMaker(const ui::Window& owner, const Services& services, std::function<void(repeat::Plan)> run_plan,
            std::function<void()> closed)
      : owner_(owner), services_(services), run_plan_(std::move(run_plan)), closed_(std::move(closed)) {}

  // A against B from their journal records; `seen` the averages of their series so far.
  void Compare(const run::JournalRecord& a, const run::JournalRecord& b, std::vector<std::vector<double>> seen,
               double margin_percent);
  // A sweep of `base`'s settings; `seen` the averages of its series so far.
  void Sweep(const run::JournalRecord& base, std::vector<double> seen, double margin_percent);
  // Asks where, and writes the plan's file there.
  void SavePlan(const repeat::Plan& plan);
  // Asks for a plan's file, reads it and runs it. Throws platform::Error when it cannot be read, or
  // is not a plan that can be run (repeat::PlanFileError, naming the line and the field).
  void RunPlanFile();
  bool CanRunPlanFile() const { return services_.open_dialog != nullptr && services_.files != nullptr; }
  // A dialog of a plan shows: no other can be opened meanwhile.
  bool DialogShown() const { return shown_; }

  // The dialog shown last; none before the first.
  PlanDialog* dialog() const { return dialog_.get(); }

 private:
  void Show(std::unique_ptr<PlanDialog> dialog);

  const ui::Window& owner_;
  Services services_;
  std::function<void(repeat::Plan)> run_plan_;
  std::function<void()> closed_;
  std::unique_ptr<PlanDialog> dialog_;  // kept until the next: its window is gone once it closed
  bool shown_ = false;
};

}  // namespace vantrel::results_app
