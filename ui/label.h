#pragma once
// A static text that sizes itself to its text: several lines where the text breaks lines, "&"
// underlines the next letter and "&&" shows one "&".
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

 protected:
  void TextChanged() override;
  caption_room::Covers Covers() const override { return caption_room::Covers::kCaption; }
  // Its size is its text's.
  int CaptionWidth() const override { return DesignedBounds().right - DesignedBounds().left; }
  // The colour of the text and, for link labels, its font.
  virtual COLORREF TextColor() const { return GetSysColor(COLOR_BTNTEXT); }
  virtual HFONT Font() const;
  // The size of `text` drawn in Font(): one line per line of the text.
  SIZE TextSize(const std::string& text) const;
  void CreateAs(Container& parent, const CreateArgs& args, const Options& options, DWORD extra_style,
                bool subclass);

 private:
  Container* parent_ = nullptr;
  std::optional<COLORREF> background_;
  HBRUSH background_brush_ = nullptr;

 public:
  ~Label() override;
};

}  // namespace vantrel::ui
