#pragma once
// What a report of the selection holds: the chart the window shows, the words under it, the runs
// or series as their list shows them, and every setting and machine field, but never the game's
// path (a report is shown to others, and the path names the player's folders).
#include <span>

#include "results/run_settings.h"
#include "results/series.h"
#include "results/verdict.h"
#include "results_app/report_page.h"

namespace vantrel::results_app {

// One run, or two compared (A the older, as the window compares them); `places` in `listed`, each
// with its chart.
Report RunsReport(const results::ListedRuns& listed, std::span<const std::size_t> places);
// One series, or two compared (A the first given) at the margin chosen.
Report SeriesReport(std::span<const results::Series* const> series, const results::ListedRuns& listed,
                    double margin_percent = results::kDefaultMarginPercent);

}  // namespace vantrel::results_app
