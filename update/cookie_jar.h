#pragma once
#include <string>
#include <vector>

namespace vantrel::update {

// The cookies the service sets, kept in memory for the rest of the run.
class CookieJar {
 public:
  // Takes one "Set-Cookie" value from a reply to a request for `request_host`. A cookie with the
  // same name and domain as a stored one replaces it in place. The domain is the "Domain" attribute,
  // or the request host when there is none; other attributes are ignored.
  void Store(const std::string& set_cookie, const std::string& request_host);

  // The "Cookie" header value for a request to `host`: name=value of every cookie whose domain occurs
  // in the host, joined by "; " in the order they were first set. Empty when none applies.
  std::string HeaderFor(const std::string& host) const;

 private:
  struct Cookie {
    std::string name;
    std::string value;
    std::string domain;
  };
  std::vector<Cookie> cookies_;
};

}  // namespace vantrel::update
