#pragma once
// Keys as the program's message loop delivers them, for window tests (programs that link the
// window layer).
#include <windows.h>

#include "ui/form.h"
#include "ui/message_loop.h"

namespace vantrel::test_support {

// A key pressed on the focused control.
inline void PressKey(WPARAM key) {
  MSG message{};
  message.hwnd = GetFocus();
  message.message = WM_KEYDOWN;
  message.wParam = key;
  ui::Deliver(message);
}

// Alt+letter on the form.
inline void PressAlt(const ui::Form& form, char letter) {
  MSG message{};
  message.hwnd = form.hwnd();
  message.message = WM_SYSCHAR;
  message.wParam = static_cast<WPARAM>(letter);
  message.lParam = 1 << 29;  // the context code: pressed with Alt
  ui::Deliver(message);
}

// A plain letter typed where the focus is.
inline void Type(char letter) {
  MSG message{};
  message.hwnd = GetFocus();
  message.message = WM_CHAR;
  message.wParam = static_cast<WPARAM>(letter);
  ui::Deliver(message);
}

}  // namespace vantrel::test_support
