// The About page's two links: the update check and the update page.
#include "app/form1.h"
#include "app/ui/message_loop.h"
#include "update/version_request.h"

namespace vantrel::app {

void TForm1::lbUpdateClick() {
  if (update_link_.UpdateAvailable()) {
    lbHomepageClick();
    return;
  }
  // Greyed while the request blocks the window; the labels repaint before the wait.
  lbUpdate.SetEnabled(false);
  lbUpdateVersion.SetText(update_link_.CheckingText());
  ui::ProcessMessages();
  lbUpdateVersion.SetText(update_link_.FinishCheck(update::FetchAvailableVersion(IdHTTP1, UpdateURL)));
  lbUpdate.SetText(update_link_.Caption());
  lbUpdate.SetEnabled(true);
}

void TForm1::lbUpdateMouseDown() { lbUpdate.SetFontColor(RGB(255, 0, 0)); }

void TForm1::lbUpdateMouseUp() { lbUpdate.SetFontColor(RGB(0, 0, 255)); }

void TForm1::lbHomepageClick() { services_.shell().Execute("open", UpdateURL, "", platform::kShowNormal); }

}  // namespace vantrel::app
