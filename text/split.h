#pragma once
#include <string>
#include <string_view>

namespace vantrel::text {

// Splits `text` at the first `separator`: `head` gets what stands before it, `text` keeps what
// follows it. Without a separator `head` gets the whole text and `text` becomes empty.
void SplitAtFirst(std::string& text, std::string_view separator, std::string& head);

}  // namespace vantrel::text
