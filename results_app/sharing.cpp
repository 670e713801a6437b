#include "results_app/sharing.h"

#include <cstdio>

#include "platform/version_info.h"
#include "platform/win32/png_encoder.h"
#include "results_app/report_contents.h"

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

// "DM-Deck bot match 2008-01-15 203107.html"
std::string SuggestedName(const Report& report, const char* extension) {
  return FileNameOf(report.file_stem) + extension;
}

}  // namespace

void Sharing::Enable() {
  const bool shown = chart_.ShowsChart();
  buttons_.save_report.SetEnabled(shown);
  buttons_.save_picture.SetEnabled(shown);
  buttons_.copy.SetEnabled(shown && clipboard_ != nullptr);
}

void Sharing::SaveReport() {
  const std::optional<Report> report = shown_();
  if (!report) return;
  const auto path = save_dialog_.AskSavePath(SuggestedName(*report, ".html"), platform::SavedKind::kHtml);
  if (!path) return;
  writer_.WriteAll(*path, ReportHtml(*report, StampNow()));
}

void Sharing::SavePicture(int scale) {
  const std::optional<Report> report = shown_();
  if (!report) return;
  const auto path = save_dialog_.AskSavePath(SuggestedName(*report, ".png"), platform::SavedKind::kPng);
  if (!path) return;
  writer_.WriteAll(*path, platform::win32::EncodePng(chart_.Picture(scale)));
}

void Sharing::Copy() {
  if (clipboard_ == nullptr) return;
  const std::optional<Report> report = shown_();
  if (!report) return;
  clipboard_->PutText(ReportTsv(*report));
}

ReportStamp StampNow() { return {platform::OwnFileVersionString(), Today()}; }

}  // namespace vantrel::results_app
