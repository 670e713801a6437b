#pragma once
#include <string>
#include <string_view>

namespace vantrel::app {

// A text shown as it is in a label, where "&" would otherwise mark the next letter.
std::string EscapeMnemonics(std::string_view text);

// The About page: version, authors and contact, each line ended by line feed then carriage return.
std::string AboutText(std::string_view version, std::string_view authors, std::string_view contact);

}  // namespace vantrel::app
