// Running a plan from the window: its session, its progress and its end.
#include "platform/error.h"
#include "results_app/results_window.h"

namespace vantrel::results_app {

// The plan's session comes with its own part of the window; until then a plan is refused, never
// shown as run.
void ResultsWindow::RunPlan(repeat::Plan) {
  throw platform::Error("Running a plan from the window is not in this version yet: save the plan to keep it.");
}

}  // namespace vantrel::results_app
