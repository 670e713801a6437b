#include "update/update_link.h"

namespace vantrel::update {
namespace {

// One character of UTF-8 text that would break the label's lines or draw a box: C0 controls, DEL
// and the C1 controls (U+0080 to U+009F), which some code pages give for their unused bytes.
bool IsControl(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first < 0x20 || first == 0x7F;
  return character.size() == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

// The answer as the label may show it, whole characters only: a service's text could otherwise
// break the label's lines, draw boxes or fill the window.
std::string Shown(std::string_view text) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    const std::string_view character = text.substr(at, length);
    at += length;
    if (IsControl(character)) continue;
    if (characters == kShownReplyLength) break;
    shown += character;
    ++characters;
  }
  return shown;
}

}  // namespace

std::string UpdateLink::CheckingText() const {
  // The label's line break is a line feed followed by a carriage return, in that order.
  return "  Current Version: " + own_version_ + "\n\r" + "Available Version: ";
}

std::string UpdateLink::FinishCheck(const std::optional<std::string>& reply) {
  if (!reply) return CheckingText();
  if (*reply != own_version_) update_available_ = true;
  return CheckingText() + Shown(read_system_text_(*reply));
}

}  // namespace vantrel::update
