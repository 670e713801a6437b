/*
 * Wraps the system's list view, which runs in one of two modes fixed at creation: it stores the
 * texts given to SetRows, or, when there is a cell_text callback, it stores none and asks for them
 * through notifications. The window is driven by messages sent to it, and what it reports comes
 * back through OnReflected, which calls the owner's handlers. Changes made from the program also
 * cause such reports, so the methods that make them set quiet_ meanwhile to keep the selection
 * handler from running.
 */
#include "ui/list_view.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace vantrel::ui {
namespace {

using platform::win32::Utf16Replacing;

// Holds a flag true for the length of a scope and then puts back the value it had, so a nested use
// doesn't clear the flag while an outer scope still needs it.
class Quiet {
 public:
  explicit Quiet(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Quiet() { flag_ = was_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  bool& flag_;
  bool was_;
};

// The selected rows in order. A search for the next selected row visits every row after the one
// given, so it stops once it has found as many as the list says are selected.
std::vector<int> Selected(HWND list) {
  const int count = static_cast<int>(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0));
  std::vector<int> rows;
  // Starting from -1 includes row 0 in the search. With rows 2 and 5 selected, the search from -1
  // gives 2, the one from 2 gives 5, and the count of 2 ends the loop without a third search.
  int row = -1;
  while (static_cast<int>(rows.size()) < count &&
         (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0) {
    rows.push_back(row);
  }
  return rows;
}

// Takes the selection and the focus mark off the rows that have them, one by one: asked of every
// row at once, the list would visit each of its rows, however long it is.
void ClearSelection(HWND list) {
  // The mask names the bits to change and the state stays zero, so both bits are cleared and the
  // row's other state is kept.
  LVITEMW none{};
  none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  for (int row : Selected(list)) SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&none));
  // The focused row need not be a selected one, so the loop above may have missed it.
  const int row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  if (row >= 0) SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&none));
}

}  // namespace

void ListView::Create(Container& parent, const CreateArgs& args, const Options& options) {
  // Stored before the window is created: whether there is a callback decides on LVS_OWNERDATA
  // below, and the list's requests for texts are answered from it.
  cell_text_ = options.cell_text;
  greyed_ = options.greyed;
  CreateWindowOf(
      parent, args,
      {.system_class = WC_LISTVIEWW,
       .style = static_cast<DWORD>(LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP | (cell_text_ ? LVS_OWNERDATA : 0)),
       .ex_style = WS_EX_CLIENTEDGE});
  // The cells' texts are asked for in UTF-16, whatever the parent window's kind.
  SendMessageW(hwnd(), CCM_SETUNICODEFORMAT, TRUE, 0);
  const std::vector<Column>& columns = options.columns;
  SendMessageW(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER,
               LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  const Metrics& metrics = parent.metrics();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::wstring title = Utf16Replacing(columns[i].title);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = columns[i].right_aligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = metrics.Scale(columns[i].width);
    column.pszText = const_cast<wchar_t*>(title.c_str());
    SendMessageW(hwnd(), LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

void ListView::SetRows(const std::vector<std::vector<std::string>>& rows) {
  Quiet quiet(quiet_);
  // Drawing is off while the rows are replaced, so the list doesn't repaint for each cell; the
  // whole list is invalidated once at the end.
  SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd(), LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const std::wstring text = Utf16Replacing(rows[r][c]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = const_cast<wchar_t*>(text.c_str());
      // Column 0 inserts the row and the further columns set texts on it, so column 0 has to come
      // first.
      SendMessageW(hwnd(), c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
    }
  }
  SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void ListView::SetRowCount(int count) {
  Quiet quiet(quiet_);
  // The selection is cleared while the old count still holds, so each selected row can still be
  // reached by its index. LVSICF_NOSCROLL then keeps the scroll position.
  ClearSelection(hwnd());
  SendMessageW(hwnd(), LVM_SETITEMCOUNT, count, LVSICF_NOSCROLL);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

int ListView::Count() const { return static_cast<int>(SendMessageW(hwnd(), LVM_GETITEMCOUNT, 0, 0)); }

int ListView::ColumnCount() const {
  HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd(), LVM_GETHEADER, 0, 0));
  return static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

std::string ListView::ColumnTitle(int column) const {
  wchar_t buffer[256] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = buffer;
  info.cchTextMax = 256;
  SendMessageW(hwnd(), LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
  return platform::win32::Utf8(buffer);
}

// Works in both modes: a list without texts of its own gets the cell through LVN_GETDISPINFOW, and
// so from cell_text_. A text longer than 1023 UTF-16 units comes back cut.
std::string ListView::CellText(int row, int column) const {
  wchar_t buffer[1024] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = 1024;
  SendMessageW(hwnd(), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  return platform::win32::Utf8(buffer);
}

std::vector<int> ListView::SelectedRows() const { return Selected(hwnd()); }

void ListView::Select(const std::vector<int>& rows) {
  {
    // The inner block ends before the handler is called, so quiet_ has its former value again by
    // then and selection changes made by the handler itself are reported.
    Quiet quiet(quiet_);
    ClearSelection(hwnd());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      LVITEMW item{};
      item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      item.state = LVIS_SELECTED | (i == 0 ? LVIS_FOCUSED : 0);
      SendMessageW(hwnd(), LVM_SETITEMSTATE, rows[i], reinterpret_cast<LPARAM>(&item));
    }
    if (!rows.empty()) SendMessageW(hwnd(), LVM_ENSUREVISIBLE, rows.front(), FALSE);
  }
  if (on_selection_change) on_selection_change();
}

void ListView::SetSortMark(int column, bool ascending) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd(), LVM_GETHEADER, 0, 0));
  const int count = ColumnCount();
  for (int i = 0; i < count; ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(header, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
    // Both arrows are removed before one is set, and the rest of the format, such as the
    // alignment, is written back as read. A column that matches none, such as -1, leaves the
    // header without an arrow.
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (i == column) item.fmt |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
    SendMessageW(header, HDM_SETITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
}

std::optional<LRESULT> ListView::OnReflected(UINT message, WPARAM, LPARAM lparam) {
  if (message != WM_NOTIFY) return std::nullopt;
  const auto* header = reinterpret_cast<const NMHDR*>(lparam);
  if (header->code == LVN_COLUMNCLICK) {
    if (on_column_click) on_column_click(reinterpret_cast<const NMLISTVIEW*>(lparam)->iSubItem);
    return 0;
  }
  if (header->code == LVN_GETDISPINFOW && cell_text_) {
    auto& item = reinterpret_cast<NMLVDISPINFOW*>(lparam)->item;
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0) {
      const std::wstring text = Utf16Replacing(cell_text_(item.iItem, item.iSubItem));
      // One place is kept for the terminating null: with room for 260, a text of 300 units is cut
      // to 259 and the null goes to index 259.
      const std::size_t count = std::min<std::size_t>(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
      text.copy(item.pszText, count);
      item.pszText[count] = L'\0';
    }
    return 0;
  }
  if (header->code == NM_CUSTOMDRAW && greyed_) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lparam);
    // This answer asks for a notification per row; without it the row stage below would not arrive
    // and no row would turn grey.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
      if (greyed_(static_cast<int>(draw->nmcd.dwItemSpec))) draw->clrText = GetSysColor(COLOR_GRAYTEXT);
      return CDRF_DODEFAULT;
    }
    return CDRF_DODEFAULT;
  }
  // A range of rows selected at once in a list without texts of its own (Shift+click).
  if (header->code == LVN_ODSTATECHANGED) {
    const auto* change = reinterpret_cast<const NMLVODSTATECHANGE*>(lparam);
    // The exclusive or leaves the bits that differ, so a change of the focus mark alone doesn't
    // count as a change of the selection.
    if (((change->uOldState ^ change->uNewState) & LVIS_SELECTED) != 0 && !quiet_ && on_selection_change) {
      on_selection_change();
    }
    return 0;
  }
  if (header->code == LVN_ITEMCHANGED) {
    // Moving the selection from one row to another can send this once for each of them, so the
    // handler may run more than once for one click.
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(lparam);
    const bool selection =
        (change->uChanged & LVIF_STATE) != 0 && ((change->uOldState ^ change->uNewState) & LVIS_SELECTED) != 0;
    if (selection && !quiet_ && on_selection_change) on_selection_change();
    return 0;
  }
  return std::nullopt;
}

}  // namespace vantrel::ui
