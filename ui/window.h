#pragma once
// The base of our windows and of the system controls we wrap: `this` lives in a window property of
// its window, and every message reaches HandleMessage through the one place that catches what a
// handler throws. A notification a control sends its parent is reflected to the control's object,
// a timer's tick to the callback started for it.
#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vantrel::ui {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // The object of one of our windows or wrapped controls; nullptr for any other window.
  static Window* FromHandle(HWND hwnd);
  // Keyboard handling done before a message is translated; true when the message was used up. It
  // runs as a message sent to the top-level window the message belongs to, so whatever its
  // handlers throw is caught where every other handler's is.
  static bool PreTranslate(const MSG& message);

  HWND hwnd() const { return hwnd_; }
  // Calls `tick` every `interval_ms` on this window's thread until stopped; false when the system
  // refused the timer.
  bool StartTimer(UINT_PTR id, UINT interval_ms, std::function<void()> tick);
  void StopTimer(UINT_PTR id);
  // Paints the whole window now, not when the message loop gets to it.
  void Repaint() { RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

 protected:
  // Creates a window of one of our own classes, registered on first use. Messages sent during
  // creation already reach HandleMessage.
  HWND CreateOwn(const wchar_t* class_name, const std::string& text, DWORD style, DWORD ex_style, RECT bounds,
                 HWND parent, UINT class_style = 0, HICON icon = nullptr);
  // Takes a system control whose messages we want to see first.
  void Subclass(HWND control);
  // Takes a system control that only needs a wrapper (its notifications arrive via the parent).
  void Attach(HWND control);

  // Returns nullopt to let the class's own processing run.
  virtual std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // A message a system control sent its parent about this window (WM_COMMAND, WM_NOTIFY, ...),
  // reflected here; nullopt leaves it to the parent.
  virtual std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam);
  // A keyboard message of this top-level window or of anything inside it, before translation;
  // true when used up.
  virtual bool OnKey(const MSG& message);
  // The processing the message would have had without us.
  LRESULT DefaultProc(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  static LRESULT CALLBACK OwnProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                       DWORD_PTR data);
  static LRESULT Dispatch(Window& self, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Route(UINT message, WPARAM wparam, LPARAM lparam);
  void Own(HWND hwnd);
  void Disown();

  HWND hwnd_ = nullptr;
  bool subclassed_ = false;
  std::map<UINT_PTR, std::function<void()>> timers_;
};

}  // namespace vantrel::ui
