// The selection shared: the chart shown, its words and every setting as one web page, the chart as
// a PNG picture, and the words with a table of the selected runs or series on the clipboard.
#include <cstdio>
#include <tuple>

#include "platform/version_info.h"
#include "platform/win32/png_encoder.h"
#include "results_app/report_contents.h"
#include "results_app/results_window.h"

namespace vantrel::results_app {
namespace {

// "2026-12-14 20:15": when the page was made, in the player's own time.
std::string Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
  return text;
}

}  // namespace

std::optional<Report> ResultsWindow::ShownReport() const {
  if (chart_.spread_chart()) {
    std::vector<const results::Series*> shown;
    for (int row : series_list_.SelectedRows()) {
      if (row < static_cast<int>(series_.size())) shown.push_back(&series_[row]);
    }
    if (shown.empty() || shown.size() > 2) return std::nullopt;
    if (shown.size() == 2) std::tie(shown[0], shown[1]) = results::OlderFirst(*shown[0], *shown[1], listed_->runs);
    return SeriesReport(shown, *listed_, margin_percent_);
  }
  if (chart_.chart()) {
    const std::vector<std::size_t> places = SelectedPlacesInRuns();
    if (places.empty() || places.size() > 2) return std::nullopt;
    for (std::size_t at : places) {
      if (listed_->ChartMissing(at)) return std::nullopt;
    }
    return RunsReport(*listed_, places);
  }
  return std::nullopt;
}

std::string ResultsWindow::SuggestedName(const Report& report, const char* extension) const {
  return FileNameOf(report.file_stem) + extension;
}

void ResultsWindow::EnableShare() {
  const bool shown = chart_.ShowsChart();
  save_report_button_.SetEnabled(shown);
  save_picture_button_.SetEnabled(shown);
  copy_button_.SetEnabled(shown && services_.clipboard != nullptr);
}

void ResultsWindow::SaveReport() {
  const std::optional<Report> report = ShownReport();
  if (!report) return;
  const auto path = services_.save_dialog.AskSavePath(SuggestedName(*report, ".html"), platform::SavedKind::kHtml);
  if (!path) return;
  services_.writer.WriteAll(*path, ReportHtml(*report, {platform::OwnFileVersionString(), Today()}));
}

void ResultsWindow::SavePicture(int scale) {
  const std::optional<Report> report = ShownReport();
  if (!report) return;
  const auto path = services_.save_dialog.AskSavePath(SuggestedName(*report, ".png"), platform::SavedKind::kPng);
  if (!path) return;
  services_.writer.WriteAll(*path, platform::win32::EncodePng(chart_.Picture(scale)));
}

void ResultsWindow::CopyReport() {
  if (services_.clipboard == nullptr) return;
  const std::optional<Report> report = ShownReport();
  if (!report) return;
  services_.clipboard->PutText(ReportTsv(*report));
}

}  // namespace vantrel::results_app
