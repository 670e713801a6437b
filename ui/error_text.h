#pragma once
#include <string>
#include <string_view>

namespace vantrel::ui {

// The text of the application's error box: the message, closed with a full stop when its last
// character sorts after "." (so a message ending in a path or a word gets one, "..." or "!" not).
std::string ErrorBoxText(std::string_view message);

}  // namespace vantrel::ui
