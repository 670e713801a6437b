// The customize window's controls and what they hold.
#include "app/customize_window.h"

#include <string>

#include "resources/program_name.h"

namespace vantrel::app {
namespace {

// Places of the six value settings' captions and lists (96-DPI units): the rows do not line up
// evenly, the fourth list sits a little higher than its caption. The fifth list starts where the
// fourth, 21 pixels high in this font, ends: a pixel lower than in the earliest layouts, where the
// two overlapped.
struct ValueRow {
  POINT label;
  POINT list;
};
constexpr ValueRow kValueRows[CustomizeWindow::kValueSettings] = {
    {{7, 162}, {143, 159}}, {{7, 186}, {143, 183}}, {{7, 210}, {143, 207}},
    {{7, 234}, {143, 228}}, {{8, 253}, {143, 249}}, {{8, 275}, {143, 272}},
};
constexpr int kValueListWidth = 115;

}  // namespace

CustomizeWindow::CustomizeWindow(ui::Animation slide) {
  SetAnimation(std::move(slide));
  // A tool window with only its close button, not resizable.
  Create({.class_name = L"VantrelCustomizeWindow",
          .caption = resources::kProgramName,
          .style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
          .ex_style = WS_EX_TOOLWINDOW,
          .position = {644, 364},
          .client_width = 266,
          .client_height = 306});
  toggle_list_.Create(*this, {.bounds = {8, 8, 250, 145}});
  const auto& settings = run::CustomValueSettings();
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const ValueRow& row = kValueRows[i];
    value_labels_[i].Create(*this, {.text = std::string(settings[i].name), .bounds = {row.label.x, row.label.y}});
    value_lists_[i].Create(*this, {.bounds = {row.list.x, row.list.y, kValueListWidth}},
                           {.items = settings[i].choices, .selected = 0});
  }
  FitCaptions();
}

run::CustomDetailSettings CustomizeWindow::CustomSettings() const {
  run::CustomDetailSettings settings;
  for (int i = 0; i < toggle_list_.Count(); ++i) {
    settings.toggles.push_back({toggle_list_.ItemText(i), toggle_list_.Checked(i)});
  }
  // Only the selected entry counts; typed text leaves none selected and the value empty.
  for (std::size_t i = 0; i < value_lists_.size(); ++i) settings.values[i] = value_lists_[i].SelectedText();
  return settings;
}

std::vector<ui::Control*> CustomizeWindow::FocusOrder() {
  std::vector<ui::Control*> order{&toggle_list_};
  for (ui::ComboBox& list : value_lists_) order.push_back(&list);
  return order;
}

}  // namespace vantrel::app
