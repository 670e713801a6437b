/*
 * Takes messages off the thread's queue and passes them to Deliver, where the window layer may
 * consume a message before it is translated and dispatched. WM_QUIT ends either loop and isn't
 * delivered.
 */
#include "ui/message_loop.h"

#include <windows.h>

#include "ui/window.h"

namespace vantrel::ui {

void Deliver(MSG& message) {
  if (Window::PreTranslate(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Deliver(message);
  return static_cast<int>(message.wParam);
}

void ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // the outer loop must still see it
      return;
    }
    Deliver(message);
  }
}

}  // namespace vantrel::ui
