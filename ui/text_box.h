#pragma once
// A read-only text of several lines with a scroll bar, which the user can select and copy. UTF-8.
#include <string>

#include "ui/control.h"

namespace vantrel::ui {

class TextBox : public Control {
 public:
  void Create(Container& parent, const CreateArgs& args);
  // Lines are separated by "\n". A paragraph too long for the edit control to wrap quickly (a
  // series' thousands of figures) is shown as lines broken to the box's width, again when it resizes.
  void SetContent(const std::string& text);
  // The text as set.
  const std::string& Content() const { return content_; }

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Gives the edit control the content, its long paragraphs broken to the width it has now.
  void Show();
  int FormattingWidth() const;

  std::string content_;
  bool has_long_paragraph_ = false;
  int shown_width_ = 0;  // the width the long paragraphs were broken to
};

}  // namespace vantrel::ui
