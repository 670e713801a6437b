#include "ui/window.h"

#include <commctrl.h>

#include <exception>

#include "platform/win32/wide_text.h"
#include "ui/error_box.h"
#include "ui/startup_trace.h"

namespace vantrel::ui {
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
    case WM_VSCROLL: return reinterpret_cast<HWND>(lparam);
    case WM_NOTIFY: return reinterpret_cast<const NMHDR*>(lparam)->hwndFrom;
    case WM_DRAWITEM: return reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->hwndItem;
    default: return nullptr;
  }
}

// Where a window keeps its object.
constexpr const wchar_t* kObjectProperty = L"Vantrel.Window";

// Sent by PreTranslate to the top-level window, lparam pointing at the message. kPassOn asks the
// loop to translate and dispatch the message; 0 means it was used up, and is also the reply when
// a handler failed: the error was shown, and the key was ours all the same.
constexpr UINT kPreTranslateMessage = WM_APP + 1;
constexpr LRESULT kPassOn = 1;

}  // namespace

Window::~Window() {
  if (hwnd_ == nullptr) return;
  if (subclassed_) RemoveWindowSubclass(hwnd_, SubclassProc, 0);
  Disown();
}

Window* Window::FromHandle(HWND hwnd) { return hwnd ? static_cast<Window*>(GetPropW(hwnd, kObjectProperty)) : nullptr; }

void Window::Own(HWND hwnd) {
  hwnd_ = hwnd;
  SetPropW(hwnd, kObjectProperty, this);
}

void Window::Disown() {
  if (hwnd_ != nullptr && IsWindow(hwnd_) && FromHandle(hwnd_) == this) RemovePropW(hwnd_, kObjectProperty);
}

bool Window::PreTranslate(const MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
  Window* root = FromHandle(message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr);
  if (root == nullptr) return false;
  return SendMessageW(root->hwnd(), kPreTranslateMessage, 0, reinterpret_cast<LPARAM>(&message)) != kPassOn;
}

bool Window::StartTimer(UINT_PTR id, UINT interval_ms, std::function<void()> tick) {
  if (SetTimer(hwnd_, id, interval_ms, nullptr) == 0) return false;
  timers_[id] = std::move(tick);
  return true;
}

void Window::StopTimer(UINT_PTR id) {
  if (hwnd_ != nullptr) KillTimer(hwnd_, id);
  timers_.erase(id);
}

HWND Window::CreateOwn(const wchar_t* class_name, const std::string& text, DWORD style, DWORD ex_style, RECT bounds,
                       HWND parent, UINT class_style, HICON icon) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{sizeof existing};
  if (!GetClassInfoExW(instance, class_name, &existing)) {
    VANTREL_TRACE_SPAN("class registration");
    WNDCLASSEXW wc{sizeof wc};
    wc.style = class_style;
    wc.lpfnWndProc = OwnProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = icon;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = class_name;
    RegisterClassExW(&wc);
  }
  VANTREL_TRACE_SPAN("window creation, own classes");
  HWND created = CreateWindowExW(ex_style, class_name, platform::win32::Utf16Replacing(text).c_str(), style,
                                 bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                 parent, nullptr, instance, this);
  hwnd_ = created;
  return created;
}

void Window::Subclass(HWND control) {
  Own(control);
  subclassed_ = SetWindowSubclass(control, SubclassProc, 0, 0);
}

void Window::Attach(HWND control) { Own(control); }

std::optional<LRESULT> Window::HandleMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

std::optional<LRESULT> Window::OnReflected(UINT, WPARAM, LPARAM) { return std::nullopt; }

bool Window::OnKey(const MSG&) { return false; }

LRESULT Window::DefaultProc(UINT message, WPARAM wparam, LPARAM lparam) {
  return subclassed_ ? DefSubclassProc(hwnd_, message, wparam, lparam) : DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK Window::OwnProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams)->Own(hwnd);
  }
  Window* self = FromHandle(hwnd);
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    RemovePropW(hwnd, kObjectProperty);
    LRESULT result = Dispatch(*self, message, wparam, lparam);
    self->hwnd_ = nullptr;
    return result;
  }
  return Dispatch(*self, message, wparam, lparam);
}

LRESULT CALLBACK Window::SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  Window* self = FromHandle(hwnd);
  if (self == nullptr) return DefSubclassProc(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, SubclassProc, 0);
    RemovePropW(hwnd, kObjectProperty);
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
  return 0;
}

LRESULT Window::Route(UINT message, WPARAM wparam, LPARAM lparam) {
  // A system control's notification goes to the wrapper of the control that sent it.
  if (HWND child = NotifyingChild(message, wparam, lparam)) {
    if (Window* sender = FromHandle(child); sender != nullptr && sender != this) {
      if (auto result = sender->OnReflected(message, wparam, lparam)) return *result;
    }
  }
  if (message == kPreTranslateMessage) return OnKey(*reinterpret_cast<const MSG*>(lparam)) ? 0 : kPassOn;
  if (message == WM_TIMER) {
    if (auto found = timers_.find(wparam); found != timers_.end()) {
      const std::function<void()> tick = found->second;  // the tick may stop its own timer
      tick();
      return 0;
    }
  }
  if (auto result = HandleMessage(message, wparam, lparam)) return *result;
  return DefaultProc(message, wparam, lparam);
}

}  // namespace vantrel::ui
