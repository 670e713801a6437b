/*
 * Remembers the cookies servers set and builds the Cookie header value for later requests. Store
 * parses one Set-Cookie value, checks that the request's host may set it for the domain it names,
 * then updates the cookie of the same name and domain or adds a new one. HeaderFor joins the
 * cookies that fit a host, by the same DomainMatches that Store used. Of the attributes, only
 * Domain is read.
 */
#include "update/cookie_jar.h"

#include <algorithm>
#include <string_view>

#include "text/ascii.h"

namespace vantrel::update {
namespace {

bool IsControl(char c) {
  // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
  // without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// Only IPv4 addresses reach here (a URL's host ends at the first ':'); one with a ':' counts too.
bool IsIpAddress(std::string_view host) {
  if (host.find(':') != std::string_view::npos) return true;
  const auto in_address = [](char c) { return c == '.' || (c >= '0' && c <= '9'); };
  return !host.empty() && std::all_of(host.begin(), host.end(), in_address);
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

}  // namespace

bool DomainMatches(std::string_view host, std::string_view domain) {
  if (text::EqualsIgnoreCase(host, domain)) return true;
  if (domain.empty() || host.size() <= domain.size() || IsIpAddress(host)) return false;
  return host[host.size() - domain.size() - 1] == '.' &&
         text::EqualsIgnoreCase(host.substr(host.size() - domain.size()), domain);
}

void CookieJar::Store(const std::string& set_cookie, const std::string& request_host) {
  // The value goes out again in a request header, where a line break would start a new header
  // line.
  if (std::any_of(set_cookie.begin(), set_cookie.end(), IsControl)) return;
  std::string_view rest = set_cookie;
  const std::size_t first_end = rest.find(';');
  const std::string_view pair = rest.substr(0, first_end);
  const std::size_t equals = pair.find('=');
  if (equals == std::string_view::npos) return;  // not a cookie
  // Split at the first '=', so "a=b=c" is named a with the value b=c. It belongs to the request
  // host alone until a Domain attribute widens it.
  Cookie cookie{std::string(text::TrimBlanks(pair.substr(0, equals))),
                std::string(text::TrimBlanks(pair.substr(equals + 1))), Lowered(request_host), true};
  if (cookie.name.empty()) return;

  rest = first_end == std::string_view::npos ? std::string_view() : rest.substr(first_end + 1);
  // The last Domain that is not empty wins.
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    const std::string_view attribute = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const std::size_t eq = attribute.find('=');
    if (eq == std::string_view::npos || !text::EqualsIgnoreCase(text::TrimBlanks(attribute.substr(0, eq)), "Domain"))
      continue;
    std::string_view domain = text::TrimBlanks(attribute.substr(eq + 1));
    if (!domain.empty() && domain.front() == '.') domain.remove_prefix(1);  // ".example.org" is "example.org"
    if (domain.empty()) continue;  // no domain named: the cookie stays the request host's own
    cookie.domain = Lowered(domain);
    cookie.host_only = false;
  }
  // A server may set cookies for its own domain and those above it, never for another site.
  if (!cookie.host_only && !DomainMatches(request_host, cookie.domain)) return;

  for (Cookie& stored : cookies_) {
    // Both domains were lowered, so == is enough; names keep their case and differ by it.
    if (stored.name == cookie.name && stored.domain == cookie.domain) {
      stored.value = cookie.value;
      stored.host_only = cookie.host_only;
      return;
    }
  }
  cookies_.push_back(std::move(cookie));
}

std::string CookieJar::HeaderFor(const std::string& host) const {
  std::string header;
  for (const Cookie& cookie : cookies_) {
    const bool applies =
        cookie.host_only ? text::EqualsIgnoreCase(host, cookie.domain) : DomainMatches(host, cookie.domain);
    if (!applies) continue;
    if (!header.empty()) header += "; ";
    header += cookie.name + "=" + cookie.value;
  }
  // Empty when no cookie applies.
  return header;
}

}  // namespace vantrel::update
