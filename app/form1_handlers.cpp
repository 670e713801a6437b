// What the main window does when the user acts.
#include <string>

#include "app/about_text.h"
#include "app/build_settings.h"
#include "app/choice_lists.h"
#include "app/form1.h"
#include "app/form2.h"
#include "app/ui/error_box.h"
#include "platform/error.h"
#include "run/engine_config.h"
#include "run/int_text.h"
#include "run/locations.h"
#include "run/run_command.h"

namespace vantrel::app {


run::BenchmarkSelections TForm1::Selections() const {
  run::BenchmarkSelections selections;
  // Only selected entries count; text typed into a list's field is never read.
  selections.level = ComboBox1.SelectedText();
  selections.bots = run::ParseInt(seBots.Text()).value_or(0);
  selections.seconds = run::ParseInt(seTime.Text()).value_or(0);
  selections.resolution = ComboBox2.SelectedText();
  selections.sound = cbSound.Checked();
  selections.windowed = cbWindowed.Checked();
  selections.d3d10 = cbDX10.Checked();
  selections.texture_detail = cbTextures.SelectedIndex();
  selections.level_detail = cbLevel.SelectedIndex();
  if (form2_ != nullptr) selections.custom = form2_->CustomSettings();
  return selections;
}

void TForm1::FormShow() {
  const platform::ScreenSize screen = services_.screen().PrimarySize();
  ComboBox2.SetSelectedIndex(ResolutionIndexForScreen(screen.width, screen.height));
  lbVersion.SetText("Version " + VersionString());
}

// Run.
void TForm1::SpeedButton1Click() { run::RunCommand(Selections(), services_.Environment()); }

// Result: an explorer view of the statistics folder.
void TForm1::SpeedButton2Click() {
  services_.shell().Execute("", "explorer", "/e,\"" + run::StatsDir(services_.folders()) + "\"",
                            platform::kShow);
}

// Exit: both windows fade out from wherever the fade stands, then close.
void TForm1::SpeedButton3Click() {
  fade_.Exit();
  TShow.Start();
}

void TForm1::TShowTimer() {
  const Fade::Step step = fade_.Tick();
  if (step.blend_both) {
    SetAlphaBlend(true);
    if (form2_ != nullptr) form2_->SetAlphaBlend(true);
  }
  SetAlpha(fade_.main_alpha());
  if (form2_ != nullptr && fade_.closing()) form2_->SetAlpha(fade_.customize_alpha());
  if (step.stop_timer) TShow.Stop();
  if (step.fill_customize_list && form2_ != nullptr) FillCustomizeList(*form2_);
  if (step.close_windows) {
    // The customize window's close handler, slide included, ends before this window's begins,
    // and only this window's close puts the configuration back.
    if (form2_ != nullptr) form2_->Close();
    Close();
  }
}

// Level detail: "Customize..." slides the customize window out beside this one.
void TForm1::cbLevelChange() {
  if (cbLevel.SelectedIndex() != run::kCustomizePosition || form2_ == nullptr) return;
  RECT outer;
  GetWindowRect(hwnd(), &outer);
  SetWindowPos(form2_->hwnd(), nullptr, outer.left + (outer.right - outer.left), outer.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Refused, harmlessly, when the window shows already: it is then only moved and brought forward.
  form2_->Animate(1000, AW_SLIDE | AW_HOR_POSITIVE);
  form2_->Show();
  form2_->BringToFront();
  form2_->Repaint();
  form2_->clbCustomize.Repaint();
}

void TForm1::TabbedNotebook1Change(int new_index) {
  constexpr int kAboutPage = 3;
  if (new_index == kAboutPage) lbAbout.SetText(AboutText(VersionString(), kAuthors, kContact));
}

// Puts the user's own engine configuration back.
void TForm1::FormClose() {
  try {
    run::Restore(services_.files(), services_.folders());
  } catch (const Error& error) {
    // Caught here, not where messages are dispatched: the close must go ahead after the report.
    ui::ShowErrorBox(error.what());
  }
}

ui::CloseAction TForm1::OnClose() {
  FormClose();
  return ui::CloseAction::kDestroy;
}

}  // namespace vantrel::app
