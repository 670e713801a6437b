// The customize window coming and going: it slides out beside the main window and back, and its
// list is filled once the main window has faded in.
#include <string>

#include "app/customize_window.h"

namespace vantrel::app {

void CustomizeWindow::SlideOutBeside(const RECT& main_outer) {
  SetWindowPos(hwnd(), nullptr, main_outer.right, main_outer.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Refused, harmlessly, when the window shows already: it is then only moved and brought forward.
  Animate(1000, AW_SLIDE | AW_HOR_POSITIVE);
  Show();
  BringToFront();
  Repaint();
  toggle_list_.Repaint();
}

ui::CloseAction CustomizeWindow::OnClose() {
  // Refused, harmlessly, when the window is hidden already.
  Animate(1000, AW_SLIDE | AW_HIDE | AW_HOR_NEGATIVE);
  return ui::CloseAction::kHide;
}

void CustomizeWindow::FillList() {
  toggle_list_.SuspendRedraw();
  for (const run::ToggleDefault& toggle : run::kCustomToggles) toggle_list_.Add(std::string(toggle.name), toggle.on);
  toggle_list_.ResumeRedraw();
}

}  // namespace vantrel::app
