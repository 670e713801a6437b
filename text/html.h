#pragma once
// Text for an HTML or SVG page: anything that came from a file (a map's name, a driver's) shows
// as the letters it is, never as markup.
#include <string>
#include <string_view>

namespace vantrel::text {

// `text` (UTF-8) for an element's content or a quoted attribute: '<', '>', '&', '"' and '\'' as
// references; control characters other than tab and line feed (HTML forbids them) and bytes that
// are not UTF-8 as U+FFFD, so that the page stays well formed whatever a file held.
std::string HtmlText(std::string_view text);

}  // namespace vantrel::text
