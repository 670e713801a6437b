#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::update {

// The cookies the service sets, kept in memory for the rest of the run, by RFC 6265's rules for
// domains: a cookie goes back only to the host that set it, or, when it names a Domain, to that
// domain and the host names below it.
class CookieJar {
 public:
  // Takes one "Set-Cookie" value from a reply to a request for `request_host`. A cookie with the
  // same name and domain as a stored one replaces it in place; other attributes than "Domain" are
  // ignored. Ignored as a whole: a value holding a control character (anything below a space but
  // the tab, and DEL), which would end or split the request's header line, and a Domain the
  // request host does not lie in.
  void Store(const std::string& set_cookie, const std::string& request_host);

  // The "Cookie" header value for a request to `host`: name=value of every cookie for the host,
  // joined by "; " in the order they were first set. Empty when none applies.
  std::string HeaderFor(const std::string& host) const;

 private:
  struct Cookie {
    std::string name;
    std::string value;
    std::string domain;  // lower case
    bool host_only;      // set without a Domain: for that one host only
  };
  std::vector<Cookie> cookies_;
};

// RFC 6265's domain-match: `host` is `domain` (letter case aside), or a host name (not an IP
// address) ending in "." and `domain`.
bool DomainMatches(std::string_view host, std::string_view domain);

}  // namespace vantrel::update
