/*
 * Runs the cookie jar through tables of cases: each row stores Set-Cookie values, paired with the
 * host that sent them, in a fresh jar and compares the Cookie text the jar then offers to one
 * host. No jar outlives its row, so rows can be added or moved freely. DomainMatches, the
 * comparison of host and domain, also gets a table of its own. The last test runs each row twice,
 * on an empty jar and over an earlier cookie, which tells a dropped cookie from one that wiped out
 * the old value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update/cookie_jar.h"

namespace vantrel::update {
namespace {

// The arguments of one Store call. Their order within a row matters, because the expected text
// lists cookies by when their slot was first taken.
struct Stored {
  const char* set_cookie;
  const char* request_host;
};

// An empty expected string means that no stored cookie applies to the host.
struct JarCase {
  const char* what;
  std::vector<Stored> stored;
  const char* host;
  const char* expected;
};

// Name and domain together decide whether a cookie is replaced. Storing sid=abc, lang=de and
// sid=xyz for h gives "sid=xyz; lang=de", the new value in the old slot, while a sid for the
// domain example.org stands beside the host's own sid. Attributes never show up in the result.
TEST(CookieJar, HeaderForHost) {
  const JarCase cases[] = {
      {"empty jar", {}, "vantrel.example.org", ""},
      {"set", {{"sid=abc; Path=/; HttpOnly", "vantrel.example.org"}}, "vantrel.example.org", "sid=abc"},
      {"several joined in order",
       {{"sid=abc", "vantrel.example.org"}, {"lang=de; path=/", "vantrel.example.org"}},
       "vantrel.example.org",
       "sid=abc; lang=de"},
      {"replace by name keeps the place",
       {{"sid=abc", "h"}, {"lang=de", "h"}, {"sid=xyz", "h"}},
       "h",
       "sid=xyz; lang=de"},
      {"same name, other domain, both kept",
       {{"sid=1", "a.example.org"}, {"sid=2; Domain=example.org", "a.example.org"}},
       "a.example.org",
       "sid=1; sid=2"},
      {"domain attribute with a leading dot",
       {{"sid=1; domain=.example.org", "a.example.org"}},
       "www.example.org",
       "sid=1"},
      {"request host is not in another host", {{"sid=1", "vantrel.example.org"}}, "other.example.org", ""},
      {"only matching ones", {{"a=1", "one.test"}, {"b=2", "two.test"}}, "two.test", "b=2"},
      {"blanks around name and value, empty value", {{" a = 1 ;Secure", "h"}, {"b=", "h"}}, "h", "a=1; b="},
      {"not cookies", {{"novalue", "h"}, {"=1", "h"}, {"", "h"}}, "h", ""},
  };
  for (const JarCase& c : cases) {
    CookieJar jar;
    for (const Stored& s : c.stored) jar.Store(s.set_cookie, s.request_host);
    EXPECT_EQ(jar.HeaderFor(c.host), c.expected) << c.what;
  }
}

// Whose cookie goes where: a cookie goes back to the host that set it, or with a Domain to that
// domain and the host names below it; a Domain the setting host does not lie in is refused.
TEST(CookieJar, DomainsMatchBySuffixAtADot) {
  const JarCase cases[] = {
      {"host only: the same host, letter case aside",
       {{"sid=1", "Vantrel.Example.ORG"}},
       "vantrel.example.org",
       "sid=1"},
      {"host only: not a host below it", {{"sid=1", "example.org"}}, "www.example.org", ""},
      {"domain: itself", {{"sid=1; Domain=example.org", "example.org"}}, "example.org", "sid=1"},
      {"domain: a host below it", {{"sid=1; Domain=example.org", "example.org"}}, "a.b.example.org", "sid=1"},
      {"domain: letter case aside", {{"sid=1; Domain=EXAMPLE.org", "www.example.org"}}, "WWW.example.ORG", "sid=1"},
      {"domain: the name inside a longer one",
       {{"sid=1; Domain=example.org", "example.org"}},
       "example.org.evil.test",
       ""},
      {"domain: the name at the end without a dot",
       {{"sid=1; Domain=example.org", "example.org"}},
       "badexample.org",
       ""},
      {"domain: not above the host", {{"sid=1; Domain=www.example.org", "example.org"}}, "www.example.org", ""},
      {"domain: another site", {{"sid=1; Domain=other.test", "vantrel.example.org"}}, "other.test", ""},
      {"domain: an empty one is no domain", {{"sid=1; Domain=", "example.org"}}, "www.example.org", ""},
      {"ip address: itself", {{"sid=1", "127.0.0.1"}}, "127.0.0.1", "sid=1"},
      {"ip address: a domain equal to it", {{"sid=1; Domain=127.0.0.1", "127.0.0.1"}}, "127.0.0.1", "sid=1"},
      {"ip address: no domain at its end", {{"sid=1; Domain=0.0.1", "127.0.0.1"}}, "127.0.0.1", ""},
      {"a refused cookie keeps the stored one",
       {{"sid=1; Domain=example.org", "example.org"}, {"sid=2; Domain=example.org", "evil.test"}},
       "example.org",
       "sid=1"},
  };
  for (const JarCase& c : cases) {
    CookieJar jar;
    for (const Stored& s : c.stored) jar.Store(s.set_cookie, s.request_host);
    EXPECT_EQ(jar.HeaderFor(c.host), c.expected) << c.what;
  }
}

TEST(CookieJar, DomainMatch) {
  const struct {
    const char* host;
    const char* domain;
    bool matches;
  } cases[] = {
      {"example.org", "example.org", true},
      {"EXAMPLE.org", "example.ORG", true},
      {"www.example.org", "example.org", true},
      {"wwwexample.org", "example.org", false},
      {"example.org", "www.example.org", false},
      {"example.org.test", "example.org", false},
      {"example.org", "", false},
      {".example.org", "example.org", true},
      {"10.0.0.1", "10.0.0.1", true},
      {"10.0.0.1", "0.0.1", false},
      {"org", "example.org", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DomainMatches(c.host, c.domain), c.matches) << c.host << " / " << c.domain;
  }
}

// A control character in a Set-Cookie value would end or split the "Cookie" line of the next
// request (a bare CR or LF), or cut it (NUL): the whole cookie is ignored, as RFC 6265 says.
TEST(CookieJar, ControlCharactersDropTheWholeCookie) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    // A std::string, not a const char*, so that the NUL row keeps all its 7 bytes; a C string
    // would end at "sid=a" and test an ordinary cookie.
    std::string set_cookie;
    const char* expected;
  } cases[] = {
      {"bare CR in the value", "sid=a\rb"s, ""},
      {"LF in the value", "sid=a\nX-Injected: 1"s, ""},
      {"CR LF in the value", "sid=a\r\nX-Injected: 1"s, ""},
      {"NUL in the value", "sid=a\0b"s, ""},
      {"unit separator in the value", "sid=a\x1f"s, ""},
      {"DEL in the value", "sid=a\x7f"s, ""},
      {"control character in the name", "s\x01id=1"s, ""},
      {"control character in an attribute", "sid=1; Path=/\r"s, ""},
      {"a tab is blank, not a control character", "sid=\t1\t; Path=/"s, "sid=1"},
      {"bytes above 127 are no control characters", "sid=caf\xe9"s, "sid=caf\xe9"},
  };
  for (const auto& c : cases) {
    CookieJar jar;
    jar.Store(c.set_cookie, "h");
    EXPECT_EQ(jar.HeaderFor("h"), c.expected) << c.what;
    // A dropped one does not replace the cookie of the same name set before either.
    CookieJar earlier;
    earlier.Store("sid=0", "h");
    earlier.Store(c.set_cookie, "h");
    // An empty expected text marks a dropped cookie, so sid=0 has to survive. In the other rows
    // the new value must have replaced it, as sid=1 does in the tab row.
    EXPECT_EQ(earlier.HeaderFor("h"), *c.expected != '\0' ? c.expected : "sid=0") << c.what;
  }
}

}  // namespace
}  // namespace vantrel::update
