#pragma once
// The banner over the main window's pages.
#include "ui/picture.h"

namespace vantrel::app {

// Shows the banner compiled into the program in `picture`, shrunk to fit it where it is larger. Its
// own size is in 96-DPI units, like the layout: at other settings it grows with the window font of
// `metrics`. Throws platform::Error when the program carries no banner or it does not decode.
void ShowBanner(ui::Picture& picture, const ui::Metrics& metrics);

}  // namespace vantrel::app
