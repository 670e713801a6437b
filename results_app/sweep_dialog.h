#pragma once
// "Sweep...": one setting of a run, or two, each taking the values ticked; every combination is a
// configuration of the plan below them (plan_dialog.h), listed with its command line, its count
// and the time in all before anything starts.
#include <array>

#include "repeat/plan_making.h"
#include "results_app/plan_dialog.h"
#include "ui/check_list.h"

namespace vantrel::results_app {

class SweepDialog : public PlanDialog {
 public:
  // Shown at once. `base` is the run the sweep starts from (a series: its newest); its own value is
  // ticked in the first setting, the resolution.
  SweepDialog(HWND owner, const Content& content, const run::JournalRecord& base);

  // The axes as ticked: the first setting's, then the second's when one is chosen.
  std::vector<repeat::SweepAxis> Axes() const;
  // Chooses the setting of axis 0 or 1 (none for the second: nothing else varies), its base value
  // ticked alone.
  void ChooseSetting(int axis, std::optional<repeat::SweepSetting> setting);

  std::array<ui::Label, 2> setting_labels_;
  std::array<ui::ComboBox, 2> settings_;
  std::array<ui::CheckList, 2> values_;

 protected:
  std::vector<ui::Control*> FocusOrder() override;

 private:
  std::optional<repeat::SweepSetting> SettingOf(int axis) const;

  run::JournalRecord base_;
  bool filling_ = false;  // the lists are being filled: their checks are not the player's yet
};

}  // namespace vantrel::results_app
