#include "results_app/run_again_dialog.h"

#include <algorithm>
#include <iterator>

#include "results_app/series_time.h"

namespace vantrel::results_app {
namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 398;
constexpr int kMargin = 10;
constexpr int kWhatHeight = 96;
constexpr int kRowHeight = 26;
constexpr int kSpinX = 236;
constexpr int kSpinWidth = 56;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;

}  // namespace

RunAgainDialog::RunAgainDialog(HWND owner, const Content& content)
    : ModalDialog(owner), series_averages_(content.series_averages), run_seconds_(content.run_seconds) {
  Create({.class_name = L"VantrelRunAgainDialog",
          .caption = "Run again",
          .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
          .ex_style = WS_EX_DLGMODALFRAME,
          .position = CentredOver(owner, kWidth * 3 / 2, kHeight * 3 / 2),
          .client_width = kWidth,
          .client_height = kHeight,
          .owner = owner});
  int y = kMargin;
  what_.Create(*this, {.bounds = {kMargin, y, kWidth - 2 * kMargin, kWhatHeight}});
  what_.SetContent(content.what);
  y += kWhatHeight + kMargin;
  const repeat::SeriesPlan& plan = content.plan;
  runs_label_.Create(*this, {.text = "New runs to count:", .bounds = {kMargin, y + 4}});
  runs_.Create(
      *this, {.bounds = {kSpinX, y, kSpinWidth, 21}},
      {.value = plan.runs, .min_value = 1, .max_value = repeat::kMostRuns, .max_length = 3, .takes_typing = true});
  y += kRowHeight;
  margin_label_.Create(*this, {.text = "Or plan to tell apart a difference of", .bounds = {kMargin, y + 4}});
  std::vector<std::string_view> margins;
  for (const results::MarginChoice& choice : results::kMarginChoices) margins.push_back(choice.text);
  const int chosen = results::MarginChoiceIndex(content.margin_percent);
  margin_.Create(*this, {.bounds = {kSpinX, y, kSpinWidth, 200}}, {.items = margins, .selected = chosen});
  margin_.on_change = [this] { ShowPlan(); };
  use_plan_.Create(*this, {.text = "&Use", .bounds = {kSpinX + kSpinWidth + 6, y - 1, 60, kButtonHeight}}, {});
  use_plan_.on_click = [this] {
    runs_.SetValue(std::max(1, repeat::PlanToTellApart(series_averages_, MarginPercent()).to_run));
    ShowPlan();
    CheckFields();
  };
  y += kRowHeight;
  plan_.Create(*this, {.bounds = {kMargin, y, kWidth - 2 * kMargin, 58}});
  y += 62;
  warm_up_.Create(*this, {.text = "A &warm-up run first, not counted", .bounds = {kMargin, y + 2, 260, 17}},
                  {.checked = plan.warm_up});
  y += kRowHeight;
  pause_label_.Create(*this, {.text = "Pause between runs, in seconds:", .bounds = {kMargin, y + 4}});
  pause_.Create(*this, {.bounds = {kSpinX, y, kSpinWidth, 21}},
                {.value = plan.pause_seconds,
                 .min_value = 0,
                 .max_value = repeat::kLongestPauseSeconds,
                 .max_length = 3,
                 .takes_typing = true});
  y += kRowHeight + 4;
  run_seconds_ = content.run_seconds;
  // Created with two lines, so that the layout gives it their room.
  time_.Create(*this, {.text = PlannedTimeText(plan, 60), .bounds = {kMargin, y}});
  y += 34;
  refused_.Create(*this, {.text = content.refused, .bounds = {kMargin, y}});
  const int buttons_y = kHeight - kMargin - kButtonHeight;
  start_.Create(
      *this,
      {.text = "&Start", .bounds = {kWidth - 2 * (kMargin + kButtonWidth), buttons_y, kButtonWidth, kButtonHeight}},
      {.is_default = true});
  start_.on_click = [this] { Start(); };
  can_start_ = content.refused.empty();
  cancel_.Create(
      *this, {.text = "Cancel", .bounds = {kWidth - kMargin - kButtonWidth, buttons_y, kButtonWidth, kButtonHeight}},
      {});
  cancel_.on_click = [this] { Cancel(); };
  use_plan_.SetEnabled(content.refused.empty());
  warm_up_.on_click = [this] {
    ShowPlan();
    CheckFields();
  };
  for (ui::SpinEdit* field : {&runs_, &pause_}) field->on_change = [this] { CheckFields(); };
  ShowPlan();
  CheckFields();
  FitCaptions();
  ShowOverOwner();
  if (content.refused.empty()) {
    runs_.Focus();
    SendMessageW(runs_.hwnd(), EM_SETSEL, 0, -1);  // typing replaces the number
  } else {
    cancel_.Focus();
  }
}

void RunAgainDialog::CheckFields() {
  struct Field {
    const ui::SpinEdit& field;
    const char* name;
    const char* unit;
  };
  const Field fields[] = {{runs_, "New runs to count", ""}, {pause_, "The pause", " seconds"}};
  for (const Field& each : fields) {
    if (!each.field.Enabled() || each.field.TypedValue()) continue;
    time_.SetText(std::string(each.name) + " must be a number from " + std::to_string(each.field.min_value()) + " to " +
                  std::to_string(each.field.max_value()) + each.unit + ".");
    start_.SetEnabled(false);
    return;
  }
  time_.SetText(run_seconds_ > 0 ? PlannedTimeText(Plan(), run_seconds_) : "");
  start_.SetEnabled(can_start_);
}

std::vector<ui::Control*> RunAgainDialog::FocusOrder() {
  return {&what_, &runs_, &margin_, &use_plan_, &warm_up_, &pause_, &start_, &cancel_};
}

repeat::SeriesPlan RunAgainDialog::Plan() const {
  repeat::SeriesPlan plan;
  plan.runs = runs_.Value();
  plan.warm_up = warm_up_.Checked();
  plan.pause_seconds = pause_.Value();
  return repeat::ClampedPlan(plan);
}

double RunAgainDialog::MarginPercent() const {
  const int at = margin_.SelectedIndex();
  if (at < 0 || at >= static_cast<int>(std::size(results::kMarginChoices))) return results::kDefaultMarginPercent;
  return results::kMarginChoices[at].percent;
}

void RunAgainDialog::ShowPlan() {
  repeat::SeriesPlan plan = Plan();
  const repeat::RunsToPlan runs = repeat::PlanToTellApart(series_averages_, MarginPercent());
  plan.runs = std::max(runs.to_run, 1);
  plan_.SetContent(repeat::PlanWords(runs, plan, run_seconds_, MarginPercent()));
}

void RunAgainDialog::Start() {
  if (!start_.Enabled()) return;
  const repeat::SeriesPlan plan = Plan();
  CloseDialog();
  if (on_start) on_start(plan);
}

void RunAgainDialog::Cancel() {
  CloseDialog();
  if (on_cancel) on_cancel();
}

}  // namespace vantrel::results_app
