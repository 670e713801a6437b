#include "ui/error_text.h"

namespace vantrel::ui {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Compared as unsigned bytes: a message that ends in a letter outside ASCII (a UTF-8 byte above
  // 127) gets a full stop too.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace vantrel::ui
