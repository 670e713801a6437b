#include "ui/check_list.h"

#include <commctrl.h>

#include <iterator>

#include "platform/win32/wide_text.h"

namespace vantrel::ui {

void CheckList::Create(Container& parent, const CreateArgs& args) {
  CreateWindowOf(parent, args,
                 {.system_class = WC_LISTVIEWW,
                  .style = LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP,
                  .ex_style = WS_EX_CLIENTEDGE});
  SendMessageW(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  RECT client;
  GetClientRect(hwnd(), &client);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  // Leaves room for a vertical scroll bar, so that its appearing does not bring a horizontal one.
  column.cx = client.right - GetSystemMetrics(SM_CXVSCROLL);
  SendMessageW(hwnd(), LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

int CheckList::Add(const std::string& text, bool checked) {
  const std::wstring wide = platform::win32::Utf16Replacing(text);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = Count();
  item.pszText = const_cast<wchar_t*>(wide.c_str());
  const int index = static_cast<int>(SendMessageW(hwnd(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // A new item starts with the control's own unchecked image, so the mark is set once the item
  // exists.
  SetChecked(index, checked);
  return index;
}

int CheckList::Count() const { return static_cast<int>(SendMessageW(hwnd(), LVM_GETITEMCOUNT, 0, 0)); }

std::string CheckList::ItemText(int index) const {
  // Holds 255 characters and the terminator; longer text comes back cut.
  wchar_t buffer[256] = {};
  LVITEMW item{};
  item.iSubItem = 0;
  item.pszText = buffer;
  item.cchTextMax = std::size(buffer);
  SendMessageW(hwnd(), LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
  return platform::win32::Utf8(buffer);
}

bool CheckList::Checked(int index) const {
  const auto state = SendMessageW(hwnd(), LVM_GETITEMSTATE, index, LVIS_STATEIMAGEMASK);
  // Bits 12 to 15 hold the state image index, 1 for unchecked and 2 for checked: 0x2000 >> 12 is
  // 2.
  return ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void CheckList::SetChecked(int index, bool checked) {
  LVITEMW item{};
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  SendMessageW(hwnd(), LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
}

std::optional<LRESULT> CheckList::OnReflected(UINT message, WPARAM, LPARAM lparam) {
  if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lparam)->code != LVN_ITEMCHANGED) return std::nullopt;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(lparam);
  // Only the check mark's image: selection and focus changes are not the user's choice of items.
  if ((change->uChanged & LVIF_STATE) != 0 && ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) != 0 &&
      on_change) {
    on_change();
  }
  return 0;
}

void CheckList::ResumeRedraw() {
  SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
  // Turning redraw back on does not repaint by itself; this shows what changed meanwhile.
  InvalidateRect(hwnd(), nullptr, TRUE);
}

}  // namespace vantrel::ui
