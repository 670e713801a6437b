#pragma once

namespace vantrel::resources {

// The title of both windows and of the error box.
inline constexpr char kProgramName[] = "Vantrel";

}  // namespace vantrel::resources
