/*
 * Connects window handles to their C++ wrappers. Messages enter through OwnProc for our own
 * classes or SubclassProc for subclassed system controls, and both find the wrapper and pass
 * through Dispatch to Route. Route offers a child's notification to that child's wrapper first,
 * then the message to HandleMessage, then to the default processing; the first result returned
 * wins. hwnd_ is cleared when such a window is destroyed, so a wrapper may outlive its window.
 */
#include "app/ui/window.h"

#include <commctrl.h>

#include <exception>

#include "app/ui/control.h"
#include "app/ui/error_box.h"

namespace vantrel::app::ui {
namespace {

// Notifications a system control sends to its parent, and how to find the sender.
HWND NotifyingChild(UINT message, WPARAM, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_HSCROLL:
    case WM_VSCROLL:
      // Zero when the message comes from a menu or from the window's own scroll bar; Route then
      // treats it as an ordinary message.
      return reinterpret_cast<HWND>(lparam);
    case WM_NOTIFY:
      return reinterpret_cast<const NMHDR*>(lparam)->hwndFrom;
    case WM_DRAWITEM:
      return reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->hwndItem;
    default:
      return nullptr;
  }
}

}  // namespace

// Does not destroy the window, only cuts its link to this object, so that later messages get the
// default processing instead of reaching a destroyed wrapper. The user data is cleared only if it
// holds `this`, as an attached system control's is not ours.
Window::~Window() {
  if (hwnd_ == nullptr) return;
  if (subclassed_) RemoveWindowSubclass(hwnd_, SubclassProc, 0);
  else if (GetWindowLongPtrA(hwnd_, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this))
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
}

HWND Window::CreateOwn(const char* class_name, const std::string& text, DWORD style, DWORD ex_style,
                       RECT bounds, HWND parent, UINT class_style, HICON icon) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA existing{sizeof existing};
  // The class is registered once per name, so class_style and icon count only in the first call
  // for that name.
  if (!GetClassInfoExA(instance, class_name, &existing)) {
    WNDCLASSEXA wc{sizeof wc};
    wc.style = class_style;
    wc.lpfnWndProc = OwnProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = icon;
    // A system colour is passed as its index plus one, because zero would mean no background
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = class_name;
    RegisterClassExA(&wc);
  }
  HWND created = CreateWindowExA(ex_style, class_name, text.c_str(), style, bounds.left, bounds.top,
                                 bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                 nullptr, instance, this);
  hwnd_ = created;
  return created;
}

void Window::Subclass(HWND control) {
  hwnd_ = control;
  subclassed_ = SetWindowSubclass(control, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

std::optional<LRESULT> Window::HandleMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

LRESULT Window::DefaultProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // A subclassed control must go on to its original procedure; DefWindowProcA would skip the
  // control's own behaviour.
  return subclassed_ ? DefSubclassProc(hwnd_, message, wparam, lparam)
                     : DefWindowProcA(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK Window::OwnProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // `this` arrives as CreateWindowExA's last argument. hwnd_ is set here, before CreateWindowExA
  // returns, because handlers already run during creation. Messages sent before WM_NCCREATE find
  // no wrapper and get the default processing.
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcA(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The link is cut first, but hwnd_ stays valid until the handler for this last message has
    // returned.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    LRESULT result = Dispatch(*self, message, wparam, lparam);
    self->hwnd_ = nullptr;
    return result;
  }
  return Dispatch(*self, message, wparam, lparam);
}

LRESULT CALLBACK Window::SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<Window*>(data);
  if (message == WM_NCDESTROY) {
    // The subclass must be removed before the window is gone. HandleMessage does not see
    // WM_NCDESTROY on this path.
    RemoveWindowSubclass(hwnd, SubclassProc, 0);
    self->subclassed_ = false;
    self->hwnd_ = nullptr;
    return DefSubclassProc(hwnd, message, wparam, lparam);
  }
  return Dispatch(*self, message, wparam, lparam);
}

// The one place where a handler's exception stops: it must never unwind through the system's
// frames. The user sees the message, the handler that threw has ended, and the loop goes on.
LRESULT Window::Dispatch(Window& self, UINT message, WPARAM wparam, LPARAM lparam) {
  try {
    return self.Route(message, wparam, lparam);
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("Unknown error");
  }
  // After an exception the message counts as handled: neither the remaining steps of Route nor the
  // default processing run.
  return 0;
}

LRESULT Window::Route(UINT message, WPARAM wparam, LPARAM lparam) {
  // A system control's notification goes to the wrapper of the control that sent it.
  if (HWND child = NotifyingChild(message, wparam, lparam)) {
    if (Control* control = Control::FromHandle(child)) {
      // nullopt from the control leaves the notification to the parent's own HandleMessage.
      if (auto result = control->OnNotification(message, wparam, lparam)) return *result;
    }
  }
  if (auto result = HandleMessage(message, wparam, lparam)) return *result;
  return DefaultProc(message, wparam, lparam);
}

}  // namespace vantrel::app::ui
