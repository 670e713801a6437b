#pragma once
// A label that reads as a web link: underlined, in a colour of its own (blue at first), with the
// hand cursor. Click, mouse down and mouse up (any button) go to the owner's handlers.
#include <functional>

#include "ui/label.h"

namespace vantrel::ui {

class LinkLabel : public Label {
 public:
  void Create(Container& parent, const CreateArgs& args);

  void SetFontColor(COLORREF color);
  COLORREF FontColor() const { return color_; }

  std::function<void()> on_click;
  std::function<void()> on_mouse_down;
  std::function<void()> on_mouse_up;

 protected:
  COLORREF TextColor() const override { return color_; }
  HFONT Font() const override { return underlined_ ? underlined_.get() : Label::Font(); }
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  COLORREF color_ = RGB(0, 0, 255);
  platform::win32::FontHandle underlined_;
  bool left_down_ = false;
};

}  // namespace vantrel::ui
