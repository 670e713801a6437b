// The About page: its text, the update check and the update page.
#include <algorithm>

#include "app/about_text.h"
#include "app/build_settings.h"
#include "app/main_window.h"
#include "ui/message_loop.h"
#include "update/version_request.h"

namespace vantrel::app {

// The update check's result starts clear of the link's widest caption as the link's font draws it:
// in a font wider than the layout's it starts further right, so that it never covers the link.
void MainWindow::PlaceUpdateResult() {
  constexpr int kGap = 4;  // 96-DPI units
  const RECT link = update_check_link_.BoundsInParent();
  const int widest = std::max(update_check_link_.WidthOf(update::kSearchCaption),
                              update_check_link_.WidthOf(update::kDownloadCaption));
  RECT result = update_result_label_.BoundsInParent();
  const int left = std::max<int>(result.left, link.left + widest + metrics().Scale(kGap));
  OffsetRect(&result, left - result.left, 0);
  update_result_label_.MoveTo(result);
}

// The text is made anew on every entry to the page.
void MainWindow::OnPageChanging(int new_index) {
  constexpr int kAboutPage = 3;
  if (new_index == kAboutPage) about_label_.SetText(AboutText(VersionString(), kAuthors, kContact));
}

// Asks the update service for its version; once it told of another one, opens the update page.
void MainWindow::OnUpdateCheckClick() {
  if (update_state_.UpdateAvailable()) {
    OnHomepageClick();
    return;
  }
  // Greyed while the request blocks the window; the labels repaint before the wait.
  update_check_link_.SetEnabled(false);
  update_result_label_.SetText(update_state_.CheckingText());
  ui::ProcessMessages();
  // The service's "&" is shown as itself, never as the mark of a mnemonic.
  const auto reply = update::FetchAvailableVersion(http_client_, services_.update_url);
  update_result_label_.SetText(EscapeMnemonics(update_state_.FinishCheck(reply)));
  update_check_link_.SetText(update_state_.Caption());
  update_check_link_.SetEnabled(true);
}

void MainWindow::OnUpdateCheckMouseDown() { update_check_link_.SetFontColor(RGB(255, 0, 0)); }

void MainWindow::OnUpdateCheckMouseUp() { update_check_link_.SetFontColor(RGB(0, 0, 255)); }

void MainWindow::OnHomepageClick() { services_.shell.Execute("open", services_.update_url, "", platform::kShowNormal); }

}  // namespace vantrel::app
