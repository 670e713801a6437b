// The fade-in from start-up, and Exit: both windows fade out from wherever the fade stands, then
// close.
#include "app/customize_window.h"
#include "app/main_window.h"

namespace vantrel::app {

void MainWindow::OnExitClick() {
  fade_.Exit();
  fade_timer_.Start();
}

void MainWindow::OnFadeTick() {
  const Fade::Step step = fade_.Tick();
  if (step.blend_both) {
    SetAlphaBlend(true);
    customize_window_.SetAlphaBlend(true);
  }
  SetAlpha(fade_.main_alpha());
  if (fade_.closing()) customize_window_.SetAlpha(fade_.customize_alpha());
  if (step.stop_timer) fade_timer_.Stop();
  if (step.fill_customize_list) customize_window_.FillList();
  if (step.close_windows) {
    // The customize window's close handler, slide included, ends before this window's begins,
    // and only this window's close puts the configuration back.
    customize_window_.Close();
    Close();
  }
}

}  // namespace vantrel::app
