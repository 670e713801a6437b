#include "text/html.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::text {
namespace {

TEST(HtmlText, ShowsWhatAFileHeldAsLettersNeverAsMarkup) {
  struct Case {
    const char* name;
    std::string text, html;
  };
  const Case cases[] = {
      {"plain", "DM-Deck", "DM-Deck"},
      {"a tag", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"an ampersand, a reference already", "R&D &amp;", "R&amp;D &amp;amp;"},
      {"quotes end no attribute", "a\"b'c", "a&quot;b&#39;c"},
      {"non-ASCII names stay", "Gef\xC3\xA4hrlich \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAE",
       "Gef\xC3\xA4hrlich \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAE"},
      {"tab and line feed stay", "a\tb\nc", "a\tb\nc"},
      {"other controls", std::string("a\0b\x01\r\x1B\x7F", 7),
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"C1 controls",
       "a\xC2\x85"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"a sequence cut short at the end", "a\xE6\x97", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"an overlong '<'", "\xC0\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"an overlong in three bytes", "\xE0\x80\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlText(c.text), c.html) << c.name;
}

}  // namespace
}  // namespace vantrel::text
