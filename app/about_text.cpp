/*
 * Builds the About page's text: authors and contact pass through the ampersand doubling, while the
 * version goes in as it is.
 */
#include "app/about_text.h"

namespace vantrel::app {

std::string EscapeMnemonics(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    // "R&D" becomes "R&&D", which a label draws as "R&D".
    if (c == '&') escaped += '&';
    escaped += c;
  }
  return escaped;
}

std::string AboutText(std::string_view version, std::string_view authors, std::string_view contact) {
  constexpr std::string_view kLineEnd = "\n\r";
  std::string text;
  text.append("Version ").append(version).append(" - December 2007").append(kLineEnd);
  text.append("Author: ").append(EscapeMnemonics(authors)).append(kLineEnd);
  text.append("e-mail: ").append(EscapeMnemonics(contact)).append(kLineEnd);
  return text;
}

}  // namespace vantrel::app
