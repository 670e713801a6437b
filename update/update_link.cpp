#include "update/update_link.h"

namespace vantrel::update {
namespace {

// The answer as the label may show it: a service's text could otherwise break the label's lines,
// draw boxes or fill the window.
std::string Shown(const std::string& reply) {
  std::string shown;
  for (char c : reply) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    if (shown.size() == kShownReplyLength) break;
    shown += c;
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
  return CheckingText() + Shown(*reply);
}

}  // namespace vantrel::update
