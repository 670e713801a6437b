// The customize window's controls and what they hold.
#include "app/form2.h"

#include <string_view>

namespace vantrel::app {
namespace {

// Places of the six value settings' captions and lists (96-DPI units): the rows do not line up
// evenly, the fourth list sits a little higher than its caption.
struct ValueRow {
  POINT label;
  POINT list;
};
constexpr ValueRow kValueRows[6] = {
    {{7, 162}, {143, 159}}, {{7, 186}, {143, 183}}, {{7, 210}, {143, 207}},
    {{7, 234}, {143, 228}}, {{8, 253}, {143, 248}}, {{8, 275}, {143, 272}},
};
constexpr int kValueListWidth = 115;

}  // namespace

TForm2::TForm2() {
  // A tool window with only its close button, not resizable.
  Create({.class_name = "VantrelForm2",
          .caption = "Vantrel",
          .style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
          .ex_style = WS_EX_TOOLWINDOW,
          .position = {644, 364},
          .client_width = 266,
          .client_height = 306});
  clbCustomize.Create(*this, {8, 8, 250, 145});
  ui::Label* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
  ui::ComboBox* lists[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6};
  const auto& settings = run::CustomValueSettings();
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const ValueRow& row = kValueRows[i];
    labels[i]->Create(*this, {.text = std::string(settings[i].name), .left = row.label.x, .top = row.label.y});
    lists[i]->Create(*this, {.left = row.list.x, .top = row.list.y, .width = kValueListWidth,
                             .items = settings[i].choices, .selected = 0});
  }
}

std::vector<const ui::ComboBox*> TForm2::ValueLists() const {
  return {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6};
}

run::CustomDetailSettings TForm2::CustomSettings() const {
  run::CustomDetailSettings settings;
  for (int i = 0; i < clbCustomize.Count(); ++i) {
    settings.toggles.push_back({clbCustomize.ItemText(i), clbCustomize.Checked(i)});
  }
  // Only the selected entry counts; typed text leaves none selected and the value empty.
  const std::vector<const ui::ComboBox*> lists = ValueLists();
  for (std::size_t i = 0; i < lists.size(); ++i) settings.values[i] = lists[i]->SelectedText();
  return settings;
}

void TForm2::FormClose() {
  // Refused, harmlessly, when the window is hidden already.
  Animate(1000, AW_SLIDE | AW_HIDE | AW_HOR_NEGATIVE);
}

ui::CloseAction TForm2::OnClose() {
  FormClose();
  return ui::CloseAction::kHide;
}

std::vector<ui::Control*> TForm2::FocusOrder() {
  return {&clbCustomize, &ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6};
}

void AddCustomizeItem(ui::CheckList& list, const std::string& name, bool checked) {
  list.Add(name, checked);
}

void FillCustomizeList(TForm2& form2) {
  form2.clbCustomize.SuspendRedraw();
  for (const run::ToggleDefault& toggle : run::kCustomToggles) {
    AddCustomizeItem(form2.clbCustomize, std::string(toggle.name), toggle.on);
  }
  form2.clbCustomize.ResumeRedraw();
}

}  // namespace vantrel::app
