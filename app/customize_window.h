#pragma once
// The customize window: hidden at start-up, holds the custom level detail. Its controls are the
// settings: hiding the window keeps every check mark and choice.
#include <array>
#include <vector>

#include "run/custom_detail.h"
#include "ui/check_list.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/label.h"

namespace vantrel::app {

class CustomizeWindow : public ui::Form {
 public:
  static constexpr std::size_t kValueSettings = 6;

  // `slide` plays its slides out and back.
  explicit CustomizeWindow(ui::Animation slide);
  ~CustomizeWindow() override { Destroy(); }

  // The custom level detail as the window's controls hold it now.
  run::CustomDetailSettings CustomSettings() const;

  // Slides out to the right of the given outer rectangle of the main window; when it shows
  // already, it is only moved there and brought forward.
  void SlideOutBeside(const RECT& main_outer);
  // Puts the toggles into the list in order, each in its default state; done once, when the
  // main window has faded in.
  void FillList();

  // Controls: the toggles, then a caption and a list for each value setting, in the order their
  // keys are written.
  ui::CheckList toggle_list_;
  std::array<ui::Label, kValueSettings> value_labels_;
  std::array<ui::ComboBox, kValueSettings> value_lists_;

 protected:
  std::vector<ui::Control*> FocusOrder() override;
  // The close button slides the window back, then it hides.
  ui::CloseAction OnClose() override;
};

}  // namespace vantrel::app
