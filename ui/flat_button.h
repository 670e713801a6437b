#pragma once
// A flat push button, as on a toolbar: no frame at rest, a frame while the pointer is over it, a
// pressed look while held, greyed text while disabled. With visual styles it is drawn as the
// theme's toolbar button, otherwise with the classic thin edges. It never takes the keyboard focus
// (clicking it leaves the focus where it was) and fires when a click inside it is released. Its
// caption's "&" letter presses it with Alt while it is visible.
#include <windows.h>

#include <functional>

#include "platform/win32/handles.h"

#include "ui/control.h"
#include "ui/theme.h"

namespace vantrel::ui {

class FlatButton : public Control {
 public:
  void Create(Container& parent, const CreateArgs& args);

  // Presses the button as a click does (BM_CLICK does the same from outside).
  void Click();
  std::function<void()> on_click;

  bool OnMnemonic(char letter) override;

  // How the button shows now.
  enum class Look { kRest, kHot, kPressed, kDisabled };
  Look CurrentLook() const;

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  // The caption and the frame on both sides of it.
  int CaptionWidth() const override;

 private:
  void Draw(HDC dc) const;
  bool PointerInside(LPARAM lparam) const;
  void PointerMoved(LPARAM lparam);
  void SetHot(bool hot);
  void LoadTheme();
  void CloseTheme();

  HFONT font_ = nullptr;
  // The toolbar's theme data while visual styles are on.
  ThemeHandle theme_;
  bool hot_ = false;       // the pointer is over us
  bool tracking_ = false;  // the left button went down on us
  bool pressed_ = false;   // ... and the pointer is still over us
};

}  // namespace vantrel::ui
