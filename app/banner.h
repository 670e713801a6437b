#pragma once
// The banner over the main window's pages.
#include "app/ui/picture.h"

namespace vantrel::app {

// Shows the banner compiled into the program in `picture`, shrunk to fit it where it is larger.
// Throws vantrel::Error when the program carries no banner or it does not decode.
void ShowBanner(ui::Picture& picture);

}  // namespace vantrel::app
