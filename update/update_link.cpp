#include "update/update_link.h"

namespace vantrel::update {

std::string UpdateLink::CheckingText() const {
  // The label's line break is a line feed followed by a carriage return, in that order.
  return "  Current Version: " + own_version_ + "\n\r" + "Available Version: ";
}

std::string UpdateLink::FinishCheck(const std::optional<std::string>& reply) {
  if (!reply) return CheckingText();
  if (*reply != own_version_) update_available_ = true;
  return CheckingText() + *reply;
}

}  // namespace vantrel::update
