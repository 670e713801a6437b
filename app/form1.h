#pragma once
// The main window: the banner, and four pages that hold every benchmark choice, the Run, Result
// and Exit buttons and the About text.
#include <string>
#include <vector>

#include "app/fade.h"
#include "app/form1_services.h"
#include "app/ui/check_box.h"
#include "app/ui/combo_box.h"
#include "app/ui/flat_button.h"
#include "app/ui/form.h"
#include "app/ui/label.h"
#include "app/ui/link_label.h"
#include "app/ui/notebook.h"
#include "app/ui/panel.h"
#include "app/ui/picture.h"
#include "app/ui/spin_edit.h"
#include "app/ui/timer.h"
#include "run/selections.h"
#include "update/http_client.h"
#include "update/update_link.h"

namespace vantrel::app {

class TForm2;

class TForm1 : public ui::Form {
 public:
  // Created and shown; FormShow has run when this returns.
  explicit TForm1(const Form1Services& services = {});
  ~TForm1() override { Destroy(); }

  // The customize window, whose settings a run with the level detail "Customize..." uses, which
  // slides out beside this one and fades out with it.
  void SetCustomizeWindow(TForm2* form2) { form2_ = form2; }
  // Exit was pressed: the windows are fading out, or have closed.
  bool Closing() const { return fade_.closing(); }

  // The choices as the controls hold them right now.
  run::BenchmarkSelections Selections() const;
  // The version of the program's own executable, "0" when it has none.
  const std::string& VersionString() const { return version_; }

  // Handlers.
  void FormShow();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void cbLevelChange();
  void TShowTimer();
  void TabbedNotebook1Change(int new_index);
  void FormClose();
  void lbUpdateClick();
  void lbUpdateMouseDown();
  void lbUpdateMouseUp();
  void lbHomepageClick();

  // True once a check found another version; stays so for the run.
  bool UpdateAvailable() const { return update_link_.UpdateAvailable(); }

  // Controls.
  ui::Panel Panel1;
  ui::Picture Image1;
  ui::Label lbVersion;
  ui::Notebook TabbedNotebook1;
  ui::Label lbLevel;
  ui::ComboBox ComboBox1;
  ui::FlatButton SpeedButton1;
  ui::FlatButton SpeedButton2;
  ui::FlatButton SpeedButton3;
  ui::Label Label1;
  ui::SpinEdit seBots;
  ui::Label Label2;
  ui::SpinEdit seTime;
  ui::Label LbAufloesung;
  ui::ComboBox ComboBox2;
  ui::CheckBox cbSound;
  ui::CheckBox cbWindowed;
  ui::CheckBox cbDX10;
  ui::Label lbTextureDetails;
  ui::ComboBox cbTextures;
  ui::Label lbLevelDetails;
  ui::ComboBox cbLevel;
  ui::Label lbAbout;
  ui::LinkLabel lbHomepage;
  ui::LinkLabel lbUpdate;
  ui::Label lbUpdateVersion;
  // Fades this window in from start-up, and both windows out on Exit.
  ui::Timer TShow{*this, Fade::kIntervalMs};

 protected:
  std::vector<ui::Control*> FocusOrder() override;
  void OnShow() override { FormShow(); }
  ui::CloseAction OnClose() override;

 private:
  void CreateControls();
  void ConnectHandlers();

  PlatformServices services_;
  TForm2* form2_ = nullptr;
  Fade fade_;
  // The update check: one client for the window's life, so the service's cookies last the run.
  std::string UpdateURL;
  std::string version_;  // read once: the executable does not change while it runs
  update::UpdateLink update_link_;
  update::HttpClient IdHTTP1;
};

}  // namespace vantrel::app
