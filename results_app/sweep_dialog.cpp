#include "results_app/sweep_dialog.h"

#include <commctrl.h>

namespace vantrel::results_app {
namespace {

constexpr int kComboHeight = 24;
constexpr int kValuesHeight = 132;
constexpr int kTopHeight = 10 + kComboHeight + 4 + kValuesHeight;

// The second setting's list starts with "nothing else".
constexpr std::string_view kNothingElse = "(nothing else)";

}  // namespace

SweepDialog::SweepDialog(HWND owner, const Content& content, const run::JournalRecord& base)
    : PlanDialog(
          owner, content, [this](int runs) { return repeat::SweepPlan(base_, Axes(), runs); }, kTopHeight),
      base_(base) {
  const int column = (Width() - 3 * kMargin) / 2;
  const char* const captions[] = {"V&ary:", "a&nd:"};
  for (int axis = 0; axis < 2; ++axis) {
    const int x = kMargin + axis * (column + kMargin);
    setting_labels_[axis].Create(*this, {.text = captions[axis], .bounds = {x, kMargin + 4}});
    std::vector<std::string_view> names;
    if (axis == 1) names.push_back(kNothingElse);
    for (const repeat::SweepSettingInfo& info : repeat::kSweepSettings) names.push_back(info.name);
    settings_[axis].Create(*this, {.bounds = {x + 40, kMargin, column - 40, 240}}, {.items = names, .selected = 0});
    settings_[axis].on_change = [this, axis] { ChooseSetting(axis, SettingOf(axis)); };
    values_[axis].Create(*this, {.bounds = {x, kMargin + kComboHeight + 4, column, kValuesHeight}});
    values_[axis].on_change = [this] {
      if (!filling_) Refresh();
    };
  }
  ChooseSetting(0, repeat::SweepSetting::kResolution);
  ChooseSetting(1, std::nullopt);
  Open();
}

std::optional<repeat::SweepSetting> SweepDialog::SettingOf(int axis) const {
  const int at = settings_[axis].SelectedIndex() - axis;  // past "nothing else" for the second
  if (at < 0 || at >= static_cast<int>(repeat::kSweepSettings.size())) return std::nullopt;
  return repeat::kSweepSettings[at].setting;
}

void SweepDialog::ChooseSetting(int axis, std::optional<repeat::SweepSetting> setting) {
  int index = axis;  // "nothing else" for the second
  if (setting) {
    for (std::size_t i = 0; i < repeat::kSweepSettings.size(); ++i) {
      if (repeat::kSweepSettings[i].setting == *setting) index = static_cast<int>(i) + axis;
    }
  } else {
    index = axis == 1 ? 0 : -1;
  }
  if (settings_[axis].SelectedIndex() != index) settings_[axis].SetSelectedIndex(index);
  ui::CheckList& list = values_[axis];
  filling_ = true;
  list.SuspendRedraw();
  SendMessageW(list.hwnd(), LVM_DELETEALLITEMS, 0, 0);
  if (setting) {
    const std::string own = repeat::SettingValue(base_, *setting);
    for (const std::string& value : repeat::SweepChoices(*setting)) list.Add(value, value == own);
  }
  list.ResumeRedraw();
  list.SetEnabled(setting.has_value());
  filling_ = false;
  Refresh();
}

std::vector<repeat::SweepAxis> SweepDialog::Axes() const {
  std::vector<repeat::SweepAxis> axes;
  for (int axis = 0; axis < 2; ++axis) {
    const auto setting = SettingOf(axis);
    if (!setting) continue;
    repeat::SweepAxis chosen{*setting, {}};
    for (int i = 0; i < values_[axis].Count(); ++i) {
      if (values_[axis].Checked(i)) chosen.values.push_back(values_[axis].ItemText(i));
    }
    axes.push_back(std::move(chosen));
  }
  return axes;
}

std::vector<ui::Control*> SweepDialog::FocusOrder() {
  std::vector<ui::Control*> order{&settings_[0], &values_[0], &settings_[1], &values_[1]};
  for (ui::Control* control : PlanDialog::FocusOrder()) order.push_back(control);
  return order;
}

}  // namespace vantrel::results_app
