#pragma once
// A read-only text of several lines with a scroll bar, which the user can select and copy. UTF-8.
#include <string>

#include "ui/control.h"

namespace vantrel::ui {

class TextBox : public Control {
 public:
  void Create(Container& parent, const CreateArgs& args);
  // Lines are separated by "\n".
  void SetContent(const std::string& text);
  std::string Content() const;
};

}  // namespace vantrel::ui
