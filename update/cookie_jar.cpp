#include "update/cookie_jar.h"

#include <string_view>

#include "update/ascii.h"

namespace vantrel::update {

void CookieJar::Store(const std::string& set_cookie, const std::string& request_host) {
  std::string_view rest = set_cookie;
  const std::size_t first_end = rest.find(';');
  const std::string_view pair = rest.substr(0, first_end);
  const std::size_t equals = pair.find('=');
  if (equals == std::string_view::npos) return;  // not a cookie
  Cookie cookie{std::string(TrimBlanks(pair.substr(0, equals))),
                std::string(TrimBlanks(pair.substr(equals + 1))), request_host};
  if (cookie.name.empty()) return;

  rest = first_end == std::string_view::npos ? std::string_view() : rest.substr(first_end + 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    const std::string_view attribute = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const std::size_t eq = attribute.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view domain = TrimBlanks(attribute.substr(eq + 1));
    if (EqualsIgnoreCase(TrimBlanks(attribute.substr(0, eq)), "Domain") && !domain.empty()) {
      cookie.domain = domain;
    }
  }

  for (Cookie& stored : cookies_) {
    if (stored.name == cookie.name && stored.domain == cookie.domain) {
      stored.value = cookie.value;
      return;
    }
  }
  cookies_.push_back(std::move(cookie));
}

std::string CookieJar::HeaderFor(const std::string& host) const {
  std::string header;
  for (const Cookie& cookie : cookies_) {
    if (host.find(cookie.domain) == std::string::npos) continue;
    if (!header.empty()) header += "; ";
    header += cookie.name + "=" + cookie.value;
  }
  return header;
}

}  // namespace vantrel::update
