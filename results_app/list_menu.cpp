#include "results_app/list_menu.h"

#include <windowsx.h>

#include "platform/win32/handles.h"

namespace vantrel::results_app {

void ListMenu::Show(HWND list, LPARAM at) {
  POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (at == -1) {  // from the keyboard: below the list's top-left corner
    RECT rect;
    GetWindowRect(list, &rect);
    point = POINT{rect.left + 16, rect.top + 24};
  }
  const platform::win32::MenuHandle owned(CreatePopupMenu());
  HMENU menu = owned.get();
  // An entry's command is its place in the table, from 1: 0 is the menu closed with none picked.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (entry.text == nullptr) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const bool off = (entry.button != nullptr && !entry.button->Enabled()) || (entry.enabled && !entry.enabled());
    const UINT greyed = off ? MF_GRAYED : 0u;
    AppendMenuW(menu, MF_STRING | greyed, i + 1, entry.text);
  }
  const UINT command = static_cast<UINT>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x,
                                                        point.y, 0, owner_.hwnd(), nullptr));
  if (command >= 1 && command <= entries_.size() && entries_[command - 1].command) entries_[command - 1].command();
}

}  // namespace vantrel::results_app
