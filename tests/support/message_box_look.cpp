/*
 * Reads an open message box into a plain struct: title, text and owner directly, the buttons and
 * icon by enumerating the child windows. The struct's address travels to the callback as its
 * LPARAM, and the ids are sorted last because enumeration follows window order.
 */
#include "tests/support/message_box_look.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/wide_text.h"

namespace vantrel::test_support {
namespace {

BOOL CALLBACK Note(HWND child, LPARAM look_pointer) {
  auto& look = *reinterpret_cast<MessageBoxLook*>(look_pointer);
  // Returning TRUE keeps the enumeration going; FALSE would end it at the first hidden child.
  if (!IsWindowVisible(child)) return TRUE;
  char class_name[16] = {};
  GetClassNameA(child, class_name, sizeof class_name);
  const LONG style = GetWindowLongA(child, GWL_STYLE);
  if (_stricmp(class_name, "Button") == 0) {
    look.buttons.push_back(GetDlgCtrlID(child));
    // The button type is a number in the low style bits, not a flag, so it is masked and compared
    // whole.
    if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) look.default_button = GetDlgCtrlID(child);
  } else if (_stricmp(class_name, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
    look.icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
  }
  return TRUE;
}

}  // namespace

MessageBoxLook LookAt(HWND box) {
  MessageBoxLook look;
  wchar_t text[512] = {};
  GetWindowTextW(box, text, 512);
  look.title = platform::win32::Utf8(text);
  GetDlgItemTextW(box, 0xFFFF, text, 512);  // the message box's text control
  look.text = platform::win32::Utf8(text);
  look.owner = GetWindow(box, GW_OWNER);
  EnumChildWindows(box, Note, reinterpret_cast<LPARAM>(&look));
  std::sort(look.buttons.begin(), look.buttons.end());
  return look;
}

}  // namespace vantrel::test_support
