/*
 * Wraps the system's drop-down control, whose window itself holds the entries and the selection.
 * The methods ask or change them by message, so no copy is kept here. Changes the user makes come
 * back as WM_COMMAND through OnReflected, which calls on_change.
 */
#include "ui/combo_box.h"

#include <string>

#include "platform/win32/wide_text.h"
#include "ui/startup_trace.h"

namespace vantrel::ui {

void ComboBox::Create(Container& parent, const CreateArgs& args, const Options& options) {
  CreateArgs dropped = args;
  if (dropped.bounds.height == 0) dropped.bounds.height = 200;
  CreateWindowOf(parent, dropped,
                 {.system_class = L"COMBOBOX",
                  .style = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
                  .sizes_itself = true});
  VANTREL_TRACE_SPAN("list fills");
  for (std::string_view item : options.items) {
    SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::win32::Utf16Replacing(item).c_str()));
  }
  // Must follow the filling, since an index can be selected only once its entry exists.
  // CB_SETCURSEL sends no CBN_SELCHANGE, so on_change stays silent here.
  SetSelectedIndex(options.selected);
}

int ComboBox::Count() const { return static_cast<int>(SendMessageW(hwnd(), CB_GETCOUNT, 0, 0)); }

std::string ComboBox::Item(int index) const {
  const LRESULT length = SendMessageW(hwnd(), CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  // The length leaves out the terminator that CB_GETLBTEXT writes as well: "abc" reports 3, needs
  // 4, and is cut back to 3 below.
  std::wstring text(length + 1, L'\0');
  SendMessageW(hwnd(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return platform::win32::Utf8(text);
}

int ComboBox::SelectedIndex() const { return static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0)); }

void ComboBox::SetSelectedIndex(int index) { SendMessageW(hwnd(), CB_SETCURSEL, index, 0); }

std::string ComboBox::SelectedText() const {
  // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected.
  const int index = SelectedIndex();
  return index < 0 ? std::string() : Item(index);
}

std::optional<LRESULT> ComboBox::OnReflected(UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_COMMAND && (HIWORD(wparam) == CBN_SELCHANGE || HIWORD(wparam) == CBN_EDITCHANGE)) {
    if (on_change) on_change();
    return 0;
  }
  return std::nullopt;
}

}  // namespace vantrel::ui
