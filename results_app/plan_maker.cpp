#include "results_app/plan_maker.h"

#include "platform/error.h"
#include "repeat/plan_file.h"
#include "repeat/plan_making.h"
#include "results_app/report_page.h"
#include "results_app/sweep_dialog.h"

namespace vantrel::results_app {
namespace {

PlanDialog::Content ContentOf(const char* caption, std::vector<std::vector<double>> seen, double margin_percent) {
  PlanDialog::Content content;
  content.caption = caption;
  content.seen = std::move(seen);
  content.margin_percent = margin_percent;
  return content;
}

}  // namespace

void PlanMaker::Compare(const run::JournalRecord& a, const run::JournalRecord& b, std::vector<std::vector<double>> seen,
                        double margin_percent) {
  if (shown_) return;
  auto dialog =
      std::make_unique<PlanDialog>(owner_.hwnd(), ContentOf("Compare by running", std::move(seen), margin_percent),
                                   [a, b](int runs) { return repeat::ComparePlan(a, b, runs); });
  PlanDialog& shown = *dialog;
  Show(std::move(dialog));
  shown.Open();
}

void PlanMaker::Sweep(const run::JournalRecord& base, std::vector<double> seen, double margin_percent) {
  if (shown_) return;
  // Shown as it is made: its choices fill in before it opens.
  Show(std::make_unique<SweepDialog>(owner_.hwnd(), ContentOf("Sweep", {std::move(seen)}, margin_percent), base));
}

void PlanMaker::Show(std::unique_ptr<PlanDialog> dialog) {
  dialog_ = std::move(dialog);
  shown_ = true;
  dialog_->on_start = [this](repeat::Plan plan) {
    shown_ = false;
    closed_();
    run_plan_(std::move(plan));
  };
  dialog_->on_cancel = [this] {
    shown_ = false;
    closed_();
  };
  dialog_->on_save = [this](const repeat::Plan& plan) { SavePlan(plan); };
}

void PlanMaker::SavePlan(const repeat::Plan& plan) {
  const std::string name =
      FileNameOf(plan.configurations.empty() ? "Plan" : plan.configurations.front().record.map + " plan");
  const auto path = services_.save_dialog.AskSavePath(name + ".csv", platform::SavedKind::kPlan);
  if (!path) return;
  services_.writer.WriteAll(*path, repeat::PlanFileText(plan));
}

void PlanMaker::RunPlanFile() {
  if (!CanRunPlanFile() || shown_) return;
  const auto path = services_.open_dialog->AskOpenPath(platform::SavedKind::kPlan);
  if (!path) return;
  const auto bytes = services_.files->Read(*path);
  if (!bytes) throw platform::Error("Unable to read " + *path);
  run_plan_(repeat::ReadPlanFile(*bytes));
}

}  // namespace vantrel::results_app
