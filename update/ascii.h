#pragma once
#include <string_view>

namespace vantrel::update {

// Header names and a few header values compare without regard to ASCII letter case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
// Without leading and trailing blanks and tabs.
std::string_view TrimBlanks(std::string_view text);

}  // namespace vantrel::update
