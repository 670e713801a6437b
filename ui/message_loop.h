#pragma once
// The message loop of the user-interface thread. Keyboard messages meet their form first (focus
// order, mnemonics) before they are translated and dispatched.
#include <windows.h>

namespace vantrel::ui {

// Until the program quits; returns the exit code.
int RunMessageLoop();
// Handles the messages waiting now, then returns (lets windows repaint inside a long handler).
void ProcessMessages();
// One message, handled as the loop handles every message.
void Deliver(MSG& message);

}  // namespace vantrel::ui
