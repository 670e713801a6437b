#pragma once
// A picture drawn from the control's top-left corner: scaled down, keeping its proportions, when
// it is larger than the control; at its own size otherwise.
#include "app/ui/control.h"
#include "resources/banner_decoder.h"

namespace vantrel::app::ui {

class Picture : public Control {
 public:
  void Create(Container& parent, const Bounds& bounds);
  void SetBitmap(resources::Bitmap bitmap);
  // The size the picture is drawn at in this control, in pixels.
  resources::Size DrawnSize() const;

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  resources::Bitmap bitmap_;
};

}  // namespace vantrel::app::ui
