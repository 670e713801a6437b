#include "results_app/plan_dialog.h"

#include <algorithm>
#include <iterator>

#include "platform/error.h"
#include "repeat/series_plan.h"
#include "results_app/plan_words.h"

namespace vantrel::results_app {
namespace {

constexpr int kWidth = 700;
constexpr int kListHeight = 170;
constexpr int kRowHeight = 26;
constexpr int kSpinX = 236;
constexpr int kSpinWidth = 56;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 24;
// Below the list: the count, the question and its words, the warm-up, the pause, the time in all
// (two lines) and the buttons.
constexpr int kOwnHeight = kListHeight + 4 * kRowHeight + 34 + 40 + kButtonHeight + 4 * 10;

}  // namespace

PlanDialog::PlanDialog(HWND owner, const Content& content, Maker make, int top_height)
    : ModalDialog(owner), content_(content), make_(std::move(make)), top_height_(top_height) {
  const int height = top_height + kOwnHeight;
  Create({.class_name = L"VantrelPlanDialog",
          .caption = content.caption,
          .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
          .ex_style = WS_EX_DLGMODALFRAME,
          .position = CentredOver(owner, kWidth * 3 / 2, height * 3 / 2),
          .client_width = kWidth,
          .client_height = height,
          .owner = owner});
  int y = top_height + kMargin;
  configurations_.Create(*this, {.bounds = {kMargin, y, kWidth - 2 * kMargin, kListHeight}});
  y += kListHeight + kMargin;
  runs_label_.Create(*this, {.text = "&Runs of each configuration:", .bounds = {kMargin, y + 4}});
  runs_.Create(*this, {.bounds = {kSpinX, y, kSpinWidth, 21}},
               {.value = std::clamp(content.runs, 1, repeat::kMostRuns),
                .min_value = 1,
                .max_value = repeat::kMostRuns,
                .max_length = 3,
                .takes_typing = true});
  y += kRowHeight;
  margin_label_.Create(*this, {.text = "Or plan to tell apart a difference of", .bounds = {kMargin, y + 4}});
  std::vector<std::string_view> margins;
  for (const results::MarginChoice& choice : results::kMarginChoices) margins.push_back(choice.text);
  margin_.Create(*this, {.bounds = {kSpinX, y, kSpinWidth, 200}},
                 {.items = margins, .selected = results::MarginChoiceIndex(content.margin_percent)});
  margin_.on_change = [this] { ShowPlanWords(); };
  use_plan_.Create(*this, {.text = "&Use", .bounds = {kSpinX + kSpinWidth + 6, y - 1, 60, kButtonHeight}}, {});
  use_plan_.on_click = [this] {
    runs_.SetValue(PlannedRuns());
    Refresh();
  };
  y += kRowHeight;
  // Created with two lines, so that the layout gives it their room.
  plan_words_.Create(*this, {.text = "\n", .bounds = {kMargin, y}});
  y += 34;
  warm_up_.Create(
      *this, {.text = "A &warm-up run of each configuration first, not counted", .bounds = {kMargin, y + 2, 360, 17}},
      {.checked = content.warm_up});
  warm_up_.on_click = [this] { Refresh(); };
  y += kRowHeight;
  pause_label_.Create(*this, {.text = "&Pause between runs, in seconds:", .bounds = {kMargin, y + 4}});
  pause_.Create(*this, {.bounds = {kSpinX, y, kSpinWidth, 21}},
                {.value = std::clamp(content.pause_seconds, 0, repeat::kLongestPauseSeconds),
                 .min_value = 0,
                 .max_value = repeat::kLongestPauseSeconds,
                 .max_length = 3,
                 .takes_typing = true});
  for (ui::SpinEdit* field : {&runs_, &pause_}) field->on_change = [this] { Refresh(); };
  y += kRowHeight + 4;
  time_.Create(*this, {.text = "\n", .bounds = {kMargin, y}});
  const int buttons_y = height - kMargin - kButtonHeight;
  save_.Create(*this, {.text = "Sa&ve plan...", .bounds = {kMargin, buttons_y, kButtonWidth + 10, kButtonHeight}}, {});
  save_.on_click = [this] { Save(); };
  start_.Create(
      *this,
      {.text = "&Start", .bounds = {kWidth - 2 * (kMargin + kButtonWidth), buttons_y, kButtonWidth, kButtonHeight}},
      {.is_default = true});
  start_.on_click = [this] { Start(); };
  cancel_.Create(
      *this, {.text = "Cancel", .bounds = {kWidth - kMargin - kButtonWidth, buttons_y, kButtonWidth, kButtonHeight}},
      {});
  cancel_.on_click = [this] { Cancel(); };
}

void PlanDialog::Open() {
  ShowPlanWords();
  Refresh();
  FitCaptions();
  ShowOverOwner();
  runs_.Focus();
  SendMessageW(runs_.hwnd(), EM_SETSEL, 0, -1);  // typing replaces the number
}

int PlanDialog::Width() const { return kWidth; }

void PlanDialog::Refresh() {
  plan_.reset();
  const auto refuse = [this](const std::string& why) {
    time_.SetText(why);
    start_.SetEnabled(false);
    save_.SetEnabled(false);
  };
  struct Field {
    const ui::SpinEdit& field;
    const char* name;
    const char* unit;
  };
  const Field fields[] = {{runs_, "Runs of each configuration", ""}, {pause_, "The pause", " seconds"}};
  for (const Field& each : fields) {
    if (each.field.TypedValue()) continue;
    return refuse(std::string(each.name) + " must be a number from " + std::to_string(each.field.min_value()) + " to " +
                  std::to_string(each.field.max_value()) + each.unit + ".");
  }
  try {
    repeat::Plan plan = make_(runs_.Value());
    plan.warm_up = warm_up_.Checked();
    plan.pause_seconds = pause_.Value();
    configurations_.SetContent(ConfigurationsText(plan));
    time_.SetText(PlanTimeText(plan));
    plan_ = std::move(plan);
  } catch (const platform::Error& error) {
    configurations_.SetContent("");
    return refuse(error.what());
  }
  start_.SetEnabled(true);
  save_.SetEnabled(true);
}

std::optional<repeat::Plan> PlanDialog::Plan() const { return plan_; }

double PlanDialog::MarginPercent() const {
  const int at = margin_.SelectedIndex();
  if (at < 0 || at >= static_cast<int>(std::size(results::kMarginChoices))) return results::kDefaultMarginPercent;
  return results::kMarginChoices[at].percent;
}

int PlanDialog::PlannedRuns() const { return PlanCount(content_.seen, MarginPercent()).runs; }

void PlanDialog::ShowPlanWords() { plan_words_.SetText(PlanCount(content_.seen, MarginPercent()).words); }

std::vector<ui::Control*> PlanDialog::FocusOrder() {
  return {&configurations_, &runs_, &margin_, &use_plan_, &warm_up_, &pause_, &save_, &start_, &cancel_};
}

void PlanDialog::Start() {
  if (!plan_ || !start_.Enabled()) return;
  repeat::Plan plan = *plan_;
  CloseDialog();
  if (on_start) on_start(std::move(plan));
}

void PlanDialog::Save() {
  if (plan_ && on_save) on_save(*plan_);
}

void PlanDialog::Cancel() {
  CloseDialog();
  if (on_cancel) on_cancel();
}

}  // namespace vantrel::results_app
