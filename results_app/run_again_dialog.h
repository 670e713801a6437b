#pragma once
// "Run again": how many runs, fixed before the first, or planned from the question ("to tell apart
// a difference of 2 % on this machine", from the series' spread so far), a warm-up run first, the
// pause between runs, typed or stepped; above them what will be run, from the journal, and under
// them how long the series takes. Enter starts, Esc cancels. It keeps its owner disabled while it
// shows, as a modal dialog does.
#include <functional>
#include <string>
#include <vector>

#include "repeat/series_plan.h"
#include "results/verdict.h"
#include "results_app/modal_dialog.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/label.h"
#include "ui/push_button.h"
#include "ui/spin_edit.h"
#include "ui/text_box.h"

namespace vantrel::results_app {

class RunAgainDialog : public ModalDialog {
 public:
  struct Content {
    std::string what;     // the level, mode, every setting and the game, a line each
    std::string refused;  // why the run cannot be repeated; empty when it can
    repeat::SeriesPlan plan;
    std::vector<double> series_averages;  // of the series' runs on this machine so far
    int run_seconds = 0;                  // what each launch plays, as the journal has it; 0 when not known
    double margin_percent = results::kDefaultMarginPercent;
  };
  // Shown at once, centred over `owner`.
  RunAgainDialog(HWND owner, const Content& content);

  // Start: the plan as chosen; the dialog has closed.
  std::function<void(const repeat::SeriesPlan&)> on_start;
  // Closed without starting.
  std::function<void()> on_cancel;

  // The plan as the controls hold it.
  repeat::SeriesPlan Plan() const;
  // The difference the plan is to tell apart, as chosen.
  double MarginPercent() const;
  void Start() override;
  void Cancel() override;

  ui::TextBox what_;
  ui::Label runs_label_;
  ui::SpinEdit runs_;
  ui::Label margin_label_;
  ui::ComboBox margin_;
  ui::PushButton use_plan_;
  ui::TextBox plan_;
  ui::CheckBox warm_up_;
  ui::Label pause_label_;
  ui::SpinEdit pause_;
  // The series' time in all, or what a number field refuses and why.
  ui::Label time_;
  ui::Label refused_;
  ui::PushButton start_;
  ui::PushButton cancel_;

 protected:
  std::vector<ui::Control*> FocusOrder() override;

 private:
  // The time, or the first field whose text is no number in its range; Start only with none.
  void CheckFields();
  // The runs the question in the margin's field needs, in words beside the button that takes them.
  void ShowPlan();

  bool can_start_ = false;  // the run can be repeated
  std::vector<double> series_averages_;
  int run_seconds_ = 0;
};

}  // namespace vantrel::results_app
