#pragma once
// A static text that sizes itself to its text: several lines where the text breaks lines, "&"
// underlines the next letter and "&&" shows one "&". A text set after creation keeps the label's
// place and takes its size up to the room left in its parent; a line that does not fit ends in an
// ellipsis where it is cut.
#include "platform/win32/handles.h"
#include "ui/control.h"

namespace vantrel::ui {

class Label : public Control {
 public:
  struct Options {
    // The background; the parent's face colour when not set.
    std::optional<COLORREF> background;
  };
  // Placed at the bounds' top-left corner, sized to its text.
  void Create(Container& parent, const CreateArgs& args, const Options& options);
  void Create(Container& parent, const CreateArgs& args);

  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;
  // The width `text` takes drawn in the label's font: for a caption set later.
  int WidthOf(const std::string& text) const { return TextSize(text).cx; }

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void TextChanged() override;
  caption_room::Covers Covers() const override { return caption_room::Covers::kCaption; }
  // Its size is its text's.
  int CaptionWidth() const override { return DesignedBounds().right - DesignedBounds().left; }
  // The colour of the text and, for link labels, its font.
  virtual COLORREF TextColor() const { return GetSysColor(COLOR_BTNTEXT); }
  virtual HFONT Font() const;
  // The size of `text` drawn in Font(): one line per line of the text.
  SIZE TextSize(const std::string& text) const;
  void CreateAs(Container& parent, const CreateArgs& args, const Options& options, DWORD extra_style);

 private:
  // Each line of the text on its own, cut with an ellipsis where it leaves the label.
  void PaintCut(HDC dc);

  Container* parent_ = nullptr;
  bool cut_ = false;  // the text needs more room than the label has
  std::optional<COLORREF> background_;
  platform::win32::BrushHandle background_brush_;
};

}  // namespace vantrel::ui
