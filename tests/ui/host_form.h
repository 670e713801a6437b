#pragma once
// A plain form on the test display holding one control of the window layer, for the control's
// tests on its own: made anew for each case, the window destroyed before the control object goes.
#include <windows.h>

#include "ui/form.h"

namespace vantrel::ui {

template <typename C>
class Hosted : public Form {
 public:
  Hosted() {
    Create({.class_name = L"VantrelHostedTest",
            .caption = "Host",
            .style = WS_OVERLAPPEDWINDOW,
            .position = {40, 40},
            .client_width = 320,
            .client_height = 120});
  }
  ~Hosted() override { Destroy(); }

  C control;
};

}  // namespace vantrel::ui
