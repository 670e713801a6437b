/*
 * Drives a system list view as a single column of lines with a check box each. The list view
 * itself holds the texts and the checks: every query and change is a message to it. A check is
 * stored as the item's state image, 1 for unchecked and 2 for checked.
 */
#include "app/ui/check_list.h"

#include <commctrl.h>

namespace vantrel::app::ui {

void CheckList::Create(Container& parent, const CreateArgs& args) {
  CreateWindowOf(parent, args, {.system_class = WC_LISTVIEWW,
                                .style = LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                                         LVS_SHOWSELALWAYS | WS_TABSTOP,
                                .ex_style = WS_EX_CLIENTEDGE});
  SendMessageA(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  RECT client;
  GetClientRect(hwnd(), &client);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  // Leaves room for the vertical scroll bar, so its appearance does not force a horizontal one.
  column.cx = client.right - GetSystemMetrics(SM_CXVSCROLL);
  SendMessageA(hwnd(), LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
}

int CheckList::Add(const std::string& text, bool checked) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  // Inserting at the current count puts the item last.
  item.iItem = Count();
  item.pszText = const_cast<char*>(text.c_str());
  const int index = static_cast<int>(SendMessageA(hwnd(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  SetChecked(index, checked);
  return index;
}

int CheckList::Count() const { return static_cast<int>(SendMessageA(hwnd(), LVM_GETITEMCOUNT, 0, 0)); }

// Text beyond 255 bytes is cut off, as the buffer also holds the terminating zero.
std::string CheckList::ItemText(int index) const {
  char buffer[256] = {};
  LVITEMA item{};
  item.iSubItem = 0;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  SendMessageA(hwnd(), LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item));
  return buffer;
}

bool CheckList::Checked(int index) const {
  const auto state = SendMessageA(hwnd(), LVM_GETITEMSTATE, index, LVIS_STATEIMAGEMASK);
  // The state image index sits in bits 12 to 15: a checked item gives 0x2000, and 0x2000 >> 12 is
  // 2.
  return ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void CheckList::SetChecked(int index, bool checked) {
  LVITEMA item{};
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  SendMessageA(hwnd(), LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
}

void CheckList::ResumeRedraw() {
  // Turning redraw on does not paint what changed meanwhile, hence the invalidation.
  SendMessageA(hwnd(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

}  // namespace vantrel::app::ui
