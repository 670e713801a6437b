#pragma once
// A top-level window that holds controls: its font and scale, keyboard navigation in the order
// the form gives, Alt+letter mnemonics, opacity, and the close sequence.
#include <functional>
#include <vector>

#include "platform/win32/handles.h"
#include "ui/control.h"
#include "ui/metrics.h"
#include "ui/window.h"

namespace vantrel::ui {

// What a close request does: hide the window, destroy it, or nothing (the close is called off).
enum class CloseAction { kHide, kDestroy, kKeep };

// The font every form draws its controls in: Tahoma 8 unless the program picks another. A width of
// 100 percent is the face's own; less draws it narrower (a stand-in in which every caption fits).
struct WindowFont {
  std::string face = "Tahoma";
  int points = 8;
  int width_percent = 100;
};
// For the forms created from now on.
void UseWindowFont(const WindowFont& font);

// A show or hide animation, with AnimateWindow's arguments; false when it was refused.
using Animation = std::function<bool(HWND window, DWORD milliseconds, DWORD flags)>;
// The system's own (AnimateWindow).
bool SystemAnimation(HWND window, DWORD milliseconds, DWORD flags);

class Form : public Window, public Container {
 public:
  // The top-level window itself.
  struct Frame {
    const wchar_t* class_name = nullptr;
    std::string caption;
    DWORD style = 0;
    DWORD ex_style = 0;
    POINT position{};      // the outer window's top-left in screen pixels, not scaled
    int client_width = 0;  // 96-DPI units
    int client_height = 0;
    HICON icon = nullptr;
    HWND owner = nullptr;  // a dialog's: it stays in front of its owner
  };

  ~Form() override;

  HWND container_hwnd() const override { return hwnd(); }
  const Metrics& metrics() const override { return metrics_; }
  void Adopt(Control& control) override { controls_.push_back(&control); }

  // Keeps every caption of the window whole by the caption rule (caption_room.h): a caption that
  // fits stays where the layout puts it; one that does not moves, moves its neighbours or makes
  // the window wider. Each window calls it once its controls are made: that is its layout, and its
  // only one, since the program takes the system's pixels per inch once, at its start. A text set
  // later keeps its control's place and never resizes the window (Label).
  void FitCaptions();

  void Show() { ShowWindow(hwnd(), SW_SHOWNORMAL); }
  void Hide() { ShowWindow(hwnd(), SW_HIDE); }
  bool Visible() const { return IsWindowVisible(hwnd()) != FALSE; }
  // In front of the other top-level windows.
  void BringToFront() { SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }
  // A close request, as from the system: OnClose runs, then the window hides or is destroyed.
  void Close() { SendMessageW(hwnd(), WM_CLOSE, 0, 0); }
  void Destroy();
  // The whole program ends when this window is destroyed.
  void SetQuitOnDestroy(bool quit) { quit_on_destroy_ = quit; }

  // Opacity of the whole window, 0 (invisible) to 255, applied while blending is on.
  void SetAlphaBlend(bool on);
  void SetAlpha(BYTE alpha);
  BYTE Alpha() const { return alpha_; }
  // Plays the window's show/hide animation (the system's unless set otherwise); false when refused.
  bool Animate(DWORD milliseconds, DWORD flags) { return animation_(hwnd(), milliseconds, flags); }
  void SetAnimation(Animation animation) { animation_ = std::move(animation); }

 protected:
  void Create(const Frame& frame);

  // The controls the Tab key visits, in order; hidden and disabled ones are skipped.
  virtual std::vector<Control*> FocusOrder() { return {}; }
  // Once, while the window is being shown for the first time, before it is on the screen.
  virtual void OnShow() {}
  virtual CloseAction OnClose() { return CloseAction::kDestroy; }
  // Windows is ending the session (a logoff, a shutdown, a restart): the program may be ended
  // without a close as soon as this returns. Nothing may wait for the user here.
  virtual void OnSessionEnd() {}

  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  // Tab and Shift+Tab in the form's focus order, mnemonics. Not the dialog manager's
  // (IsDialogMessage): it goes in the windows' creation order and knows no tab captions, while
  // here the order is the form's and a page's caption goes before a button with the same letter.
  bool OnKey(const MSG& message) override;

 private:
  // Alt+letter, or a plain letter the focused control does not take: the first visible, enabled
  // control that owns the letter handles it.
  bool Mnemonic(char letter);
  // What the focused control answers to WM_GETDLGCODE, as the dialog manager asks it.
  bool FocusTakesCharacters(const MSG& message);
  void MoveFocus(bool forward);
  void RestoreFocus();
  // Makes the client area `extra` pixels wider than designed; the controls that reach its right
  // edge keep reaching it.
  void GrowBy(int extra);

  platform::win32::FontHandle font_;  // what metrics_ names
  Metrics metrics_;
  int designed_client_width_ = 0;  // pixels
  int grown_by_ = 0;
  std::vector<Control*> controls_;
  HWND saved_focus_ = nullptr;
  bool shown_once_ = false;
  bool quit_on_destroy_ = false;
  bool alpha_blend_ = false;
  BYTE alpha_ = 255;
  Animation animation_ = SystemAnimation;
};

}  // namespace vantrel::ui
