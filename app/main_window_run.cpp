// Run and Result: the choices go into the engine configuration and the game starts; the results
// are opened in Explorer; closing the window puts the user's own configuration back.
#include "app/customize_window.h"
#include "app/main_window.h"
#include "platform/error.h"
#include "run/engine_config.h"
#include "run/locations.h"
#include "run/run_command.h"
#include "ui/error_box.h"

namespace vantrel::app {

run::BenchmarkSelections MainWindow::Selections() const {
  run::BenchmarkSelections selections;
  // Only selected entries count; text typed into a list's field is never read.
  selections.level = level_list_.SelectedText();
  selections.bots = bots_spin_.Value();
  selections.seconds = time_spin_.Value();  // within its bounds whatever text the field holds
  selections.resolution = resolution_list_.SelectedText();
  selections.sound = sound_check_.Checked();
  selections.windowed = windowed_check_.Checked();
  selections.d3d10 = dx10_check_.Checked();
  selections.texture_detail = texture_detail_list_.SelectedIndex();
  selections.level_detail = level_detail_list_.SelectedIndex();
  selections.custom = customize_window_.CustomSettings();
  return selections;
}

// Writes the choices into the engine configuration (backed up first) and starts the game.
void MainWindow::OnRunClick() { run::RunCommand(Selections(), services_); }

// An explorer view of the statistics folder.
void MainWindow::OnResultClick() {
  services_.shell.Execute("", "explorer", "/e,\"" + run::StatsDir(services_.folders) + "\"", platform::kShow);
}

// Level detail "Customize..." slides the customize window out beside this one.
void MainWindow::OnLevelDetailChange() {
  if (level_detail_list_.SelectedIndex() != run::kCustomizePosition) return;
  RECT outer;
  GetWindowRect(hwnd(), &outer);
  customize_window_.SlideOutBeside(outer);
}

// Puts the user's own engine configuration back.
void MainWindow::RestoreConfiguration() {
  try {
    run::Restore(services_.files, services_.folders, services_.backup);
  } catch (const platform::Error& error) {
    // Caught here, not where messages are dispatched: the close must go ahead after the report.
    ui::ShowErrorBox(error.what());
  }
}

ui::CloseAction MainWindow::OnClose() {
  RestoreConfiguration();
  return ui::CloseAction::kDestroy;
}

// Windows ends the program without a close: the configuration goes back as the close puts it back,
// at once and without a word, since a box would hold the session up. What can't go back stays as
// the backup, which the next start's close puts back.
void MainWindow::OnSessionEnd() {
  try {
    run::Restore(services_.files, services_.folders, services_.backup);
  } catch (const platform::Error&) {
  }
}

}  // namespace vantrel::app
