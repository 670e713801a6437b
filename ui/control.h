#pragma once
// A child window of a form: text, place, visibility, focus, and the notifications its parent
// receives for it. The wrapper does not own the window: the parent's destruction ends it.
#include <optional>
#include <string>

#include "ui/caption_room.h"
#include "ui/metrics.h"
#include "ui/window.h"

namespace vantrel::ui {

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
// and its place. Choices only one kind of control has come as that control's Options. A control
// created without a place (all zero) is placed by its window, which moves it as it needs.
struct CreateArgs {
  std::string text;
  Bounds bounds;
};

// The letter after a single "&" in a caption, lower-case; 0 when there is none.
char MnemonicOf(const std::string& caption);

// One device context, kept for the program's life, in which texts are measured: measuring needs
// no window's own context. A font selected into it is put back before the call returns.
HDC MeasuringDc();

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
  // Where the layout puts it, in pixels within the parent (a label's size is its text's); an
  // empty rectangle for a control its window places.
  RECT DesignedBounds() const { return designed_; }

  // Its designed place, widened by the window's growth when it reaches the window's right edge.
  caption_room::Box RoomBox() const;
  // Its part in keeping captions whole (caption_room.h): its room box, what it covers and what its
  // caption needs, measured here.
  caption_room::Piece CaptionRoomPiece() const;
  // Moves it to where the caption rule put it, if not there already.
  void MoveTo(const RECT& pixels);
  // How much wider than designed the window made it (it reaches the window's right edge).
  void SetGrownBy(int pixels) { grown_by_ = pixels; }

  // Alt+letter: handles the letter if it is this control's; true when it was.
  virtual bool OnMnemonic(char letter);

 protected:
  // The window behind a kind of control.
  struct WindowKind {
    const wchar_t* system_class = nullptr;  // a system class; nullptr for one of our own
    const wchar_t* own_class = nullptr;     // our own class (handled by HandleMessage)
    DWORD style = 0;
    DWORD ex_style = 0;
    bool subclass = false;      // see the system control's messages first
    HFONT font = nullptr;       // the window's font when not set
    bool sizes_itself = false;  // the system picks its height (a drop-down list): read it back
  };
  // `size` in pixels, for a control that knows its size before it is created (a label's is its
  // text's); otherwise the bounds' size, scaled.
  void CreateWindowOf(Container& parent, const CreateArgs& args, const WindowKind& kind,
                      std::optional<SIZE> size = std::nullopt);
  // Called after every text change made with SetText; labels size themselves here. A text set
  // later never moves another control or resizes the window: the caption rule belongs to the
  // window's layout (Form::FitCaptions).
  virtual void TextChanged() {}
  // What the control draws on within its box, and the width its caption needs from its left
  // edge (0 without a caption).
  virtual caption_room::Covers Covers() const { return caption_room::Covers::kBox; }
  virtual int CaptionWidth() const { return 0; }
  // A label's size follows its text: its designed place keeps the corner and takes the size, and
  // the window, resized by the label, has it.
  void SetDesignedSize(int width, int height);
  // The width of `text` drawn in `font` on one line, in pixels.
  int TextWidth(const std::string& text, HFONT font) const;

 private:
  RECT designed_{};
  // Where it is now: where it was created or last moved by MoveTo (nothing else moves a control),
  // so a move is not preceded by asking the system.
  RECT placed_{};
  bool placed_by_window_ = false;
  int grown_by_ = 0;
};

}  // namespace vantrel::ui
