#pragma once

namespace vantrel::app {

// The title of both windows and of the error box.
inline constexpr char kProgramName[] = "Vantrel";

}  // namespace vantrel::app
