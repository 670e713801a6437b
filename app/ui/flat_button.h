#pragma once
// A push button that never takes the keyboard focus: clicking it leaves the focus where it was.
// Its caption's "&" letter presses it with Alt while it is visible.
#include <functional>

#include "app/ui/control.h"

namespace vantrel::app::ui {

class FlatButton : public Control {
 public:
  void Create(Container& parent, const CreateArgs& args);

  // Presses the button as a click does (BM_CLICK does the same from outside).
  void Click();
  std::function<void()> on_click;

  bool OnMnemonic(char letter) override;

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint();
  bool PointerInside(LPARAM lparam) const;

  HFONT font_ = nullptr;
  bool tracking_ = false;  // the left button went down on us
  bool pressed_ = false;   // ... and the pointer is still over us
};

}  // namespace vantrel::app::ui
