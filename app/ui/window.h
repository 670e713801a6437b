#pragma once
// The base of our windows and of the controls whose messages we handle: `this` lives in
// GWLP_USERDATA (windows of our own classes) or in the subclass data (system controls), and every
// message reaches HandleMessage through the one place that catches what a handler throws.
#include <windows.h>

#include <optional>
#include <string>

namespace vantrel::app::ui {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }
  // Paints the whole window now, not when the message loop gets to it.
  void Repaint() { RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

 protected:
  // Creates a window of one of our own classes, registered on first use. Messages sent during
  // creation already reach HandleMessage.
  HWND CreateOwn(const char* class_name, const std::string& text, DWORD style, DWORD ex_style,
                 RECT bounds, HWND parent, UINT class_style = 0, HICON icon = nullptr);
  // Takes a system control whose messages we want to see first.
  void Subclass(HWND control);
  // Takes a system control that only needs a wrapper (its notifications arrive via the parent).
  void Attach(HWND control) { hwnd_ = control; }

  // Returns nullopt to let the class's own processing run.
  virtual std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // The processing the message would have had without us.
  LRESULT DefaultProc(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  static LRESULT CALLBACK OwnProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR data);
  static LRESULT Dispatch(Window& self, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Route(UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
  bool subclassed_ = false;
};

}  // namespace vantrel::app::ui
