#include "ui/spin_edit.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/win32/handles.h"

namespace vantrel::ui {

void SpinEdit::Create(Container& parent, const CreateArgs& args, const Options& options) {
  min_ = options.min_value;
  max_ = options.max_value;
  takes_typing_ = options.takes_typing;
  CreateWindowOf(parent, args,
                 {.system_class = L"EDIT",
                  .style = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP,
                  .ex_style = WS_EX_CLIENTEDGE,
                  .subclass = true});
  if (options.max_length > 0) SendMessageW(hwnd(), EM_LIMITTEXT, options.max_length, 0);

  // The arrows sit inside the field's right end, so the field keeps its designed width.
  RECT client;
  GetClientRect(hwnd(), &client);
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, client.right - width, 0, width,
                            client.bottom, hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
  // The arrows only report clicks; the value is ours. A range keeps them from stopping.
  SendMessageW(arrows_, UDM_SETRANGE32, 0, 100);
  SendMessageW(arrows_, UDM_SETPOS32, 0, 50);
  SendMessageW(hwnd(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width));
  SetValue(options.value);
}

void SpinEdit::ShowContextMenu(LPARAM at) {
  DWORD start = 0, end = 0;
  SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selected = start != end;
  const bool all_selected = start == 0 && end == static_cast<DWORD>(GetWindowTextLengthW(hwnd()));
  struct Item {
    UINT id;
    const wchar_t* text;  // nullptr: a separator
    bool enabled;
  };
  const Item items[] = {{WM_UNDO, L"&Undo", false},   {0, nullptr, false},
                        {WM_CUT, L"Cu&t", false},     {WM_COPY, L"&Copy", selected},
                        {WM_PASTE, L"&Paste", false}, {WM_CLEAR, L"&Delete", false},
                        {0, nullptr, false},          {EM_SETSEL, L"Select &All", !all_selected}};
  const platform::win32::MenuHandle menu(CreatePopupMenu());
  for (const Item& item : items) {
    const UINT flags = item.text == nullptr ? MF_SEPARATOR : MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED);
    AppendMenuW(menu.get(), flags, item.id, item.text);
  }
  POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (at == -1) {  // from the keyboard: at the field
    RECT field;
    GetWindowRect(hwnd(), &field);
    point = {field.left + 4, field.top + 4};
  }
  SetFocus(hwnd());
  const UINT chosen =
      TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, 0, hwnd(), nullptr);
  if (chosen == WM_COPY) SendMessageW(hwnd(), WM_COPY, 0, 0);
  if (chosen == EM_SETSEL) SendMessageW(hwnd(), EM_SETSEL, 0, -1);
}

int SpinEdit::Clamped(int value) const {
  // Both 0 means no bounds, so -5 stays -5; with bounds 1 and 10 it becomes 1. std::clamp requires
  // min_ <= max_, so the options must keep that order.
  if (min_ == 0 && max_ == 0) return value;
  return std::clamp(value, min_, max_);
}

namespace {

// The whole text as an int, or none.
std::optional<std::int32_t> Number(const std::string& text) {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

int SpinEdit::Value() const {
  const std::optional<std::int32_t> value = Number(Text());
  return value ? Clamped(*value) : min_;
}

std::optional<int> SpinEdit::TypedValue() const {
  const std::optional<std::int32_t> value = Number(Text());
  if (!value || Clamped(*value) != *value) return std::nullopt;
  return *value;
}

void SpinEdit::SetValue(int value) { SetText(std::to_string(Clamped(value))); }

void SpinEdit::Step(int delta) {
  // At 2147483647 a step of 1 gives 2147483648 in 64 bits, which the next line brings back to
  // 2147483647.
  const std::int64_t next = std::int64_t{Value()} + delta;  // no int overflow on the way
  SetValue(static_cast<int>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX)));
}

std::optional<LRESULT> SpinEdit::OnReflected(UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_COMMAND && HIWORD(wparam) == EN_CHANGE && on_change) on_change();
  return std::nullopt;
}

// Typing: digits, and the keys that edit (Backspace, and Ctrl+A, C, V, X, Z as control characters);
// no other character. Paste, cut, delete and undo keep the field's own handling.
std::optional<LRESULT> SpinEdit::TypedMessage(UINT message, WPARAM wparam) {
  switch (message) {
    case WM_CHAR:
      if ((wparam >= '0' && wparam <= '9') || wparam < 0x20) return std::nullopt;
      MessageBeep(MB_OK);
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_UP || wparam == VK_DOWN) {
        Step(wparam == VK_UP ? 1 : -1);
        return 0;
      }
      return std::nullopt;
    case WM_UNICHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_CHAR:
    case WM_DROPFILES: return 0;
    default: return std::nullopt;
  }
}

std::optional<LRESULT> SpinEdit::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (takes_typing_ && message != WM_NOTIFY) return TypedMessage(message, wparam);
  switch (message) {
    case WM_CHAR:  // printable keys, backspace, Ctrl+V, Ctrl+X, Ctrl+Z
    case WM_UNICHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    // The input method's text goes into an edit field without WM_CHAR.
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_CHAR:
    case WM_DROPFILES: return 0;
    case WM_CONTEXTMENU: ShowContextMenu(lparam); return 0;
    case WM_KEYDOWN:
      if (wparam == VK_UP || wparam == VK_DOWN) {
        Step(wparam == VK_UP ? 1 : -1);
        return 0;
      }
      // Delete and Shift+Delete (cut); Shift+Insert pastes inside the edit field, without WM_PASTE.
      if (wparam == VK_DELETE) return 0;
      if (wparam == VK_INSERT && GetKeyState(VK_SHIFT) < 0) return 0;
      return std::nullopt;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->hwndFrom == arrows_ && header->code == UDN_DELTAPOS) {
        Step(reinterpret_cast<const NMUPDOWN*>(lparam)->iDelta > 0 ? 1 : -1);
        return 1;  // the arrows' own position stays put
      }
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace vantrel::ui
