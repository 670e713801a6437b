#pragma once
// "Run again": how many runs, whether to go on until the series is settled and up to how many, a
// warm-up run first, the pause between runs, typed or stepped; above them what will be run, from
// the journal, and under them how long the series takes. Enter starts, Esc cancels. It keeps its owner disabled while
// it shows, as a modal dialog does.
#include <functional>
#include <string>

#include "repeat/series_plan.h"
#include "ui/check_box.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/push_button.h"
#include "ui/spin_edit.h"
#include "ui/text_box.h"

namespace vantrel::results_app {

class RunAgainDialog : public ui::Form {
 public:
  struct Content {
    std::string what;     // the level, mode, every setting and the game, a line each
    std::string refused;  // why the run cannot be repeated; empty when it can
    repeat::SeriesPlan plan;
    int run_seconds = 0;  // what each launch plays; 0 when not known
  };
  // Shown at once, centred over `owner`.
  RunAgainDialog(HWND owner, const Content& content);

  // Start: the plan as chosen; the dialog has closed.
  std::function<void(const repeat::SeriesPlan&)> on_start;
  // Closed without starting.
  std::function<void()> on_cancel;

  // The plan as the controls hold it.
  repeat::SeriesPlan Plan() const;
  void Start();
  void Cancel();

  ui::TextBox what_;
  ui::Label runs_label_;
  ui::SpinEdit runs_;
  ui::CheckBox until_settled_;
  ui::SpinEdit cap_;
  ui::Label cap_label_;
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
  bool OnKey(const MSG& message) override;
  ui::CloseAction OnClose() override;

 private:
  void CloseWith(bool started);
  // The time, or the first field whose text is no number in its range; Start only with none.
  void CheckFields();

  bool can_start_ = false;  // the run can be repeated
  int run_seconds_ = 0;

  HWND owner_;
  bool closing_ = false;
};

}  // namespace vantrel::results_app
