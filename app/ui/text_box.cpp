/*
 * Shows read-only text in a multi-line edit control, converting line ends both ways: "a\nb" is
 * held as "a\r\nb" and read back as "a\nb".
 */
#include "app/ui/text_box.h"

#include "platform/win32/wide_text.h"

namespace vantrel::app::ui {

void TextBox::Create(Container& parent, const CreateArgs& args) {
  CreateWindowOf(parent, args, {.system_class = "EDIT",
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
  SetWindowTextW(hwnd(), platform::win32::Utf16Replacing(crlf).c_str());
}

std::string TextBox::Content() const {
  // One extra place for the terminating zero; the resize then keeps only the characters actually
  // copied.
  std::wstring text(GetWindowTextLengthW(hwnd()) + 1, L'\0');
  text.resize(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size())));
  std::string utf8 = platform::win32::Utf8(text);
  std::string lf;
  for (char c : utf8) {
    // Working by bytes cannot damage a UTF-8 letter, whose multi-byte sequences never contain
    // '\r'.
    if (c != '\r') lf += c;
  }
  return lf;
}

}  // namespace vantrel::app::ui
