/*
 * Cuts a text in two at a separator, so repeated calls take its pieces off one by one.
 */
#include "text/split.h"

namespace vantrel::text {

void SplitAtFirst(std::string& text, std::string_view separator, std::string& head) {
  const auto at = text.find(separator);
  if (at == std::string::npos) {
    head = std::move(text);
    text.clear();
    return;
  }
  head = text.substr(0, at);
  text.erase(0, at + separator.size());
}

}  // namespace vantrel::text
