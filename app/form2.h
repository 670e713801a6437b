#pragma once
// The customize window: hidden at start-up, holds the custom level detail.
#include "app/ui/form.h"
#include "run/custom_detail.h"

namespace vantrel::app {

class TForm2 : public ui::Form {
 public:
  TForm2();
  ~TForm2() override { Destroy(); }

  // The custom level detail as the window's controls hold it now.
  run::CustomDetailSettings CustomSettings() const;

 protected:
  ui::CloseAction OnClose() override { return ui::CloseAction::kHide; }
};

}  // namespace vantrel::app
