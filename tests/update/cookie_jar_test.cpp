#include <gtest/gtest.h>

#include <vector>

#include "update/cookie_jar.h"

namespace vantrel::update {
namespace {

struct Stored {
  const char* set_cookie;
  const char* request_host;
};

struct JarCase {
  const char* what;
  std::vector<Stored> stored;
  const char* host;
  const char* expected;
};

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
      {"domain attribute occurs in the host", {{"sid=1; domain=.example.org", "x"}}, "www.example.org",
       "sid=1"},
      {"request host is not in another host",
       {{"sid=1", "vantrel.example.org"}},
       "other.example.org",
       ""},
      {"only matching ones",
       {{"a=1", "one.test"}, {"b=2", "two.test"}},
       "two.test",
       "b=2"},
      {"blanks around name and value, empty value",
       {{" a = 1 ;Secure", "h"}, {"b=", "h"}},
       "h",
       "a=1; b="},
      {"not cookies", {{"novalue", "h"}, {"=1", "h"}, {"", "h"}}, "h", ""},
  };
  for (const JarCase& c : cases) {
    CookieJar jar;
    for (const Stored& s : c.stored) jar.Store(s.set_cookie, s.request_host);
    EXPECT_EQ(jar.HeaderFor(c.host), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace vantrel::update
