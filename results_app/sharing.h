#pragma once
// The shown chart shared: its words and every setting as one web page, the chart as a PNG
// picture, and the words with a table of the selected runs or series on the clipboard. The share
// buttons follow what the chart view shows.
#include <functional>
#include <optional>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/export_file.h"
#include "results_app/chart_view.h"
#include "results_app/report_page.h"
#include "ui/flat_button.h"

namespace vantrel::results_app {

class Sharing {
 public:
  // The buttons it enables, the window's.
  struct Buttons {
    ui::FlatButton& save_report;
    ui::FlatButton& save_picture;
    ui::FlatButton& copy;
  };

  // `shown` says what is shown, the report to share; `clipboard` may be none: nothing is copied.
  Sharing(std::function<std::optional<Report>()> shown, const ChartView& chart, Buttons buttons,
          platform::SaveDialog& save_dialog, platform::FileWriter& writer, platform::Clipboard* clipboard)
      : shown_(std::move(shown)),
        chart_(chart),
        buttons_(buttons),
        save_dialog_(save_dialog),
        writer_(writer),
        clipboard_(clipboard) {}

  // Asks where to save the shown report as one web page, and writes it there.
  void SaveReport();
  // Asks where to save the chart as drawn, `scale` times the view's size.
  void SavePicture(int scale);
  void Copy();
  // Once the chart view shows something else.
  void Enable();

 private:
  std::function<std::optional<Report>()> shown_;
  const ChartView& chart_;
  Buttons buttons_;
  platform::SaveDialog& save_dialog_;
  platform::FileWriter& writer_;
  platform::Clipboard* clipboard_;
};

// The version and the date and time (the player's own, "2026-12-14 20:15") a page made now shows.
ReportStamp StampNow();

}  // namespace vantrel::results_app
