/*
 * Pumps the thread's messages, for the whole run or just until the queue is empty. A form found
 * for the message's window sees it first; when PreTranslate returns true, the message is neither
 * translated nor dispatched.
 */
#include "app/ui/message_loop.h"

#include <windows.h>

#include "app/ui/form.h"

namespace vantrel::app::ui {
namespace {

void Handle(MSG& message) {
  if (Form* form = Form::FromHandle(message.hwnd)) {
    if (form->PreTranslate(message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

}  // namespace

int RunMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) Handle(message);
  return static_cast<int>(message.wParam);
}

void ProcessMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // the outer loop must still see it
      return;
    }
    Handle(message);
  }
}

}  // namespace vantrel::app::ui
