#include "app/form2.h"

namespace vantrel::app {

TForm2::TForm2() {
  Create({.class_name = "VantrelForm2",
          .caption = "Vantrel",
          .style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
          .ex_style = WS_EX_TOOLWINDOW,
          .position = {644, 364},
          .client_width = 266,
          .client_height = 306});
}

run::CustomDetailSettings TForm2::CustomSettings() const {
  // No toggle list yet: every value at its first choice.
  run::CustomDetailSettings settings = run::DefaultCustomDetailSettings();
  settings.toggles.clear();
  return settings;
}

}  // namespace vantrel::app
