#pragma once
// A bitmap drawn from the control's top-left corner at the size its owner gives.
#include "platform/win32/handles.h"
#include "ui/control.h"

namespace vantrel::ui {

class Picture : public Control {
 public:
  void Create(Container& parent, const CreateArgs& args);
  // Takes the bitmap over; it is drawn stretched or shrunk to `drawn` pixels.
  void SetBitmap(platform::win32::BitmapHandle bitmap, SIZE drawn);
  SIZE DrawnSize() const { return drawn_; }

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  // Captions may lie over it (the version over the banner).
  caption_room::Covers Covers() const override { return caption_room::Covers::kNothing; }

 private:
  platform::win32::BitmapHandle bitmap_;
  SIZE drawn_{};
};

}  // namespace vantrel::ui
