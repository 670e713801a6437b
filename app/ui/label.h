#pragma once
// A static text that sizes itself to its text: several lines where the text breaks lines, "&"
// underlines the next letter and "&&" shows one "&".
#include "app/ui/control.h"

namespace vantrel::app::ui {

class Label : public Control {
 public:
  struct CreateArgs {
    std::string text;
    int left = 0;
    int top = 0;
    // The background; the parent's face colour when not set.
    std::optional<COLORREF> background;
  };
  void Create(Container& parent, const CreateArgs& args);

  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void TextChanged() override;
  // The colour of the text and, for link labels, its font.
  virtual COLORREF TextColor() const { return GetSysColor(COLOR_BTNTEXT); }
  virtual HFONT Font() const;
  void CreateAs(Container& parent, const CreateArgs& args, DWORD extra_style, bool subclass);

 private:
  Container* parent_ = nullptr;
  std::optional<COLORREF> background_;
  HBRUSH background_brush_ = nullptr;

 public:
  ~Label() override;
};

}  // namespace vantrel::app::ui
