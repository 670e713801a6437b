#pragma once
// A plan of configurations before it runs: every configuration with its settings, the exact command
// line it will run and the game it starts; how many counted runs of each, typed, stepped or planned
// from the question ("to tell apart a difference of 2 %", from the spread seen so far); a warm-up
// launch of each first, the pause between launches; and the runs and the time in all. Enter starts,
// Esc cancels, "Save plan..." hands the plan over to be written as a file. It keeps its owner
// disabled while it shows, as a modal dialog does.
//
// "Compare by running..." shows it as it is; the sweep's dialog (sweep_dialog.h) puts its choice of
// settings and values above it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "repeat/plan.h"
#include "results/verdict.h"
#include "results_app/modal_dialog.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/label.h"
#include "ui/push_button.h"
#include "ui/spin_edit.h"
#include "ui/text_box.h"

namespace vantrel::results_app {

class PlanDialog : public ModalDialog {
 public:
  struct Content {
    std::string caption;  // "Compare by running", "Sweep"
    // The average FPS of the runs so far of each series the plan starts from, on this machine.
    std::vector<std::vector<double>> seen;
    double margin_percent = results::kDefaultMarginPercent;
    int runs = 8;  // counted runs of each configuration at first
    bool warm_up = true;
    int pause_seconds = 10;
  };
  // The configurations for `runs` counted runs of each; throws platform::Error saying why there
  // are none (the dialog shows it and cannot start).
  using Maker = std::function<repeat::Plan(int runs)>;

  // Made hidden, centred over `owner`, with `top_height` (96-DPI units) of room above its own
  // controls for a dialog built on it; Open shows it.
  PlanDialog(HWND owner, const Content& content, Maker make, int top_height = 0);
  void Open();

  // Start: the plan as chosen; the dialog has closed.
  std::function<void(repeat::Plan)> on_start;
  // "Save plan...": the plan as chosen; the dialog stays.
  std::function<void(const repeat::Plan&)> on_save;
  // Closed without starting.
  std::function<void()> on_cancel;

  // The plan as the controls hold it; none while the fields or the choices refuse it.
  std::optional<repeat::Plan> Plan() const;
  double MarginPercent() const;
  void Start() override;
  void Save();
  void Cancel() override;

  ui::TextBox configurations_;
  ui::Label runs_label_;
  ui::SpinEdit runs_;
  ui::Label margin_label_;
  ui::ComboBox margin_;
  ui::PushButton use_plan_;
  ui::Label plan_words_;
  ui::CheckBox warm_up_;
  ui::Label pause_label_;
  ui::SpinEdit pause_;
  // The runs and the time in all, or why the plan cannot start.
  ui::Label time_;
  ui::PushButton save_;
  ui::PushButton start_;
  ui::PushButton cancel_;

 protected:
  // Makes the plan anew from the controls and shows it: the configurations, the time, the buttons.
  void Refresh();
  // Where a dialog built on this one puts its controls: from kMargin down to this.
  int TopHeight() const { return top_height_; }
  int Width() const;
  std::vector<ui::Control*> FocusOrder() override;

  static constexpr int kMargin = 10;

 private:
  // The counted runs the question in the margin's field needs.
  int PlannedRuns() const;
  void ShowPlanWords();

  Content content_;
  Maker make_;
  int top_height_ = 0;
  std::optional<repeat::Plan> plan_;  // as last made
};

}  // namespace vantrel::results_app
