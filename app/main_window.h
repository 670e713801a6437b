#pragma once
// The main window: the banner, and four pages that hold every benchmark choice, the Run, Result
// and Exit buttons and the About text.
#include <string>
#include <vector>

#include "app/fade.h"
#include "app/services.h"
#include "run/selections.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/flat_button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/link_label.h"
#include "ui/notebook.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/spin_edit.h"
#include "ui/timer.h"
#include "update/http_client.h"
#include "update/update_link.h"

namespace vantrel::app {

class CustomizeWindow;

class MainWindow : public ui::Form {
 public:
  // Created and shown; OnShow has run when this returns. `customize_window` holds the settings a
  // run with the level detail "Customize..." uses; it slides out beside this window and fades out
  // with it. Both arguments outlive the window.
  MainWindow(const Services& services, CustomizeWindow& customize_window);
  ~MainWindow() override { Destroy(); }

  // Exit was pressed: the windows are fading out, or have closed.
  bool Closing() const { return fade_.closing(); }

  // The choices as the controls hold them right now.
  run::BenchmarkSelections Selections() const;
  // The version of the program's own executable, "0" when it has none.
  const std::string& VersionString() const { return services_.version; }
  // True once a check found another version; stays so for the run.
  bool UpdateAvailable() const { return update_state_.UpdateAvailable(); }

  // Controls.
  ui::Panel banner_panel_;
  ui::Picture banner_;
  ui::Label version_label_;
  ui::Notebook pages_;
  // The Global page.
  ui::Label level_label_;
  ui::ComboBox level_list_;
  ui::FlatButton run_button_;
  ui::FlatButton result_button_;
  ui::FlatButton exit_button_;
  // The Software Settings page.
  ui::Label bots_label_;
  ui::SpinEdit bots_spin_;
  ui::Label time_label_;
  ui::SpinEdit time_spin_;
  // The Hardware Settings page.
  ui::Label resolution_label_;
  ui::ComboBox resolution_list_;
  ui::CheckBox sound_check_;
  ui::CheckBox windowed_check_;
  ui::CheckBox dx10_check_;
  ui::Label texture_detail_label_;
  ui::ComboBox texture_detail_list_;
  ui::Label level_detail_label_;
  ui::ComboBox level_detail_list_;
  // The About page.
  ui::Label about_label_;
  ui::LinkLabel homepage_link_;
  ui::LinkLabel update_check_link_;
  ui::Label update_result_label_;
  // Fades this window in from start-up, and both windows out on Exit.
  ui::Timer fade_timer_{*this, Fade::kIntervalMs};

 protected:
  std::vector<ui::Control*> FocusOrder() override;
  void OnShow() override;
  ui::CloseAction OnClose() override;
  void OnSessionEnd() override;

 private:
  void CreateControls();
  void ConnectHandlers();
  void PlaceUpdateResult();

  // main_window_run.cpp
  void OnRunClick();
  void OnResultClick();
  void OnLevelDetailChange();
  void RestoreConfiguration();
  // main_window_about.cpp
  void OnPageChanging(int new_index);
  void OnUpdateCheckClick();
  void OnUpdateCheckMouseDown();
  void OnUpdateCheckMouseUp();
  void OnHomepageClick();
  // main_window_fade.cpp
  void OnExitClick();
  void OnFadeTick();

  const Services services_;
  CustomizeWindow& customize_window_;
  Fade fade_;
  update::UpdateLink update_state_;
  // The update check: one client for the window's life, so the service's cookies last the run.
  update::HttpClient http_client_;
};

}  // namespace vantrel::app
