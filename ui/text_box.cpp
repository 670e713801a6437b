/*
 * Shows text of several lines in a read-only system edit control, converting line ends on the way
 * in and out.
 */
#include "ui/text_box.h"

namespace vantrel::ui {

void TextBox::Create(Container& parent, const CreateArgs& args) {
  CreateWindowOf(parent, args,
                 {.system_class = L"EDIT",
                  .style = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                  .ex_style = WS_EX_CLIENTEDGE});
}

void TextBox::SetContent(const std::string& text) {
  // The edit control breaks lines at "\r\n" only.
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  SetText(crlf);
}

std::string TextBox::Content() const {
  std::string lf;
  for (char c : Text()) {
    // Drops each '\r', including one that was already in the text given to SetContent.
    if (c != '\r') lf += c;
  }
  return lf;
}

}  // namespace vantrel::ui
