#pragma once
// Windows only: the banner compiled into the running program (RCDATA IDR_BANNER), decoded.
// Link vantrel_resources_rc to get both the resource and this function.
#include "resources/banner_decoder.h"

namespace vantrel::resources {

// Throws platform::Error when the program carries no banner or it does not decode.
Bitmap LoadBannerResource();

}  // namespace vantrel::resources
