// The address taken apart and the request bytes built from it, to the byte.
#include <gtest/gtest.h>

#include "update/request.h"
#include "update/url.h"

namespace vantrel::update {
namespace {

// These stand between Host and Cookie in this order. They are written out here, not taken from the
// code under test, so a change to the request's bytes makes the test fail.
constexpr char kFixedHeaders[] =
    "Accept: text/html, */*\r\n"
    "Accept-Encoding: identity\r\n"
    "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n";

struct RequestCase {
  const char* url;
  const char* cookies;
  std::string expected;
};

// Port 80 is left out of Host even when the address spells it out, so the first two rows expect
// the same bytes; 18080 stays. The target goes out as written: %20 is not decoded and the invalid
// %zz is left alone.
TEST(Request, BytesForAddressAndCookies) {
  const std::string fixed = kFixedHeaders;
  const RequestCase cases[] = {
      {"http://vantrel.example.org/vantrel.php?section=Version&value=Full", "",
       "GET /vantrel.php?section=Version&value=Full HTTP/1.1\r\nHost: vantrel.example.org\r\n" + fixed + "\r\n"},
      {"http://vantrel.example.org:80/vantrel.php?section=Version&value=Full", "",
       "GET /vantrel.php?section=Version&value=Full HTTP/1.1\r\nHost: vantrel.example.org\r\n" + fixed + "\r\n"},
      {"http://127.0.0.1:18080/vantrel.php?section=Version&value=Full", "",
       "GET /vantrel.php?section=Version&value=Full HTTP/1.1\r\nHost: 127.0.0.1:18080\r\n" + fixed + "\r\n"},
      {"http://vantrel.example.org/vantrel.php?section=Version&value=Full", "sid=42; lang=de",
       "GET /vantrel.php?section=Version&value=Full HTTP/1.1\r\nHost: vantrel.example.org\r\n" + fixed +
           "Cookie: sid=42; lang=de\r\n\r\n"},
      {"http://h:8080/a%20b/c d?x=%zz&y=1 2", "a=1",
       "GET /a%20b/c d?x=%zz&y=1 2 HTTP/1.1\r\nHost: h:8080\r\n" + fixed + "Cookie: a=1\r\n\r\n"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto url = ParseUrl(cases[i].url);
    // Has to be an ASSERT, as the next line dereferences the result; a failure here skips the
    // remaining rows too.
    ASSERT_TRUE(url) << "row " << i;
    EXPECT_EQ(BuildRequest(*url, cases[i].cookies), cases[i].expected) << "row " << i;
  }
}

// The target is never empty: a missing path becomes "/", also in front of a query, so "?q=1" gives
// "/?q=1". The fragment "#top" is dropped, the scheme may be in upper case, and 1 and 65535 are
// the outermost ports accepted.
TEST(Url, Parts) {
  struct Case {
    const char* address;
    const char* host;
    std::uint16_t port;
    const char* target;
  };
  const Case cases[] = {
      {"http://example.org", "example.org", 80, "/"},
      {"http://example.org?q=1", "example.org", 80, "/?q=1"},
      {"HTTP://example.org:65535/p/q.php?a=b#top", "example.org", 65535, "/p/q.php?a=b"},
      {"http://127.0.0.1:1/", "127.0.0.1", 1, "/"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto url = ParseUrl(cases[i].address);
    ASSERT_TRUE(url) << "row " << i;
    EXPECT_EQ(url->host, cases[i].host) << "row " << i;
    EXPECT_EQ(url->port, cases[i].port) << "row " << i;
    EXPECT_EQ(url->target, cases[i].target) << "row " << i;
  }
}

// A port, once its colon is there, needs digits only and a value from 1 to 65535, so "h:" does not
// fall back to 80. A missing scheme, an empty host and a user name before the host are refused as
// well.
TEST(Url, RejectsWhatCannotBeRequested) {
  const char* const cases[] = {
      "https://example.org/",
      "ftp://example.org/",
      "example.org/vantrel.php",
      "http://",
      "http:///path",
      "http://h:/",
      "http://h:0/",
      "http://h:65536/",
      "http://h:8o/",
      "http://user@h/",
      "",
  };
  for (const char* address : cases) EXPECT_FALSE(ParseUrl(address)) << address;
}

}  // namespace
}  // namespace vantrel::update
