#pragma once
// A child window of a form: text, place, visibility, focus, and the notifications its parent
// receives for it. The wrapper does not own the window: the parent's destruction ends it.
#include <optional>
#include <string>

#include "app/ui/metrics.h"
#include "app/ui/window.h"

namespace vantrel::app::ui {

class Control;

// What a control is placed on: a form, a panel or a notebook page.
class Container {
 public:
  virtual ~Container() = default;
  virtual HWND container_hwnd() const = 0;
  // The font and scale of the top-level window the container lies in.
  virtual const Metrics& metrics() const = 0;
  // Hears of each control created on it, for the top-level window's keyboard handling.
  virtual void Adopt(Control& control) = 0;
};

// What every control is created from: the text it shows (its caption; empty where it has none)
// and its place. Choices only one kind of control has come as that control's Options.
struct CreateArgs {
  std::string text;
  Bounds bounds;
};

// The letter after a single "&" in a caption, lower-case; 0 when there is none.
char MnemonicOf(const std::string& caption);

class Control : public Window {
 public:
  std::string Text() const;
  void SetText(const std::string& text);
  bool Visible() const { return IsWindowVisible(hwnd()) != FALSE; }
  void SetVisible(bool visible) { ShowWindow(hwnd(), visible ? SW_SHOW : SW_HIDE); }
  bool Enabled() const { return IsWindowEnabled(hwnd()) != FALSE; }
  void SetEnabled(bool enabled) { EnableWindow(hwnd(), enabled); }
  void Focus() { SetFocus(hwnd()); }
  // Whether the keyboard focus is on this control or inside it (a drop-down list's edit field).
  bool HasFocus() const;
  // The place in pixels within the parent.
  RECT BoundsInParent() const;

  // Alt+letter: handles the letter if it is this control's; true when it was.
  virtual bool OnMnemonic(char letter);

 protected:
  // The window behind a kind of control.
  struct WindowKind {
    const char* system_class = nullptr;  // a system class; nullptr for one of our own
    const char* own_class = nullptr;     // our own class (handled by HandleMessage)
    DWORD style = 0;
    DWORD ex_style = 0;
    bool subclass = false;  // see the system control's messages first
  };
  void CreateWindowOf(Container& parent, const CreateArgs& args, const WindowKind& kind);
  // Called after every text change; labels size themselves here.
  virtual void TextChanged() {}
};

}  // namespace vantrel::app::ui
