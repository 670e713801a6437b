/*
 * Splits an address into host, port and target by narrowing views of the one string: scheme off
 * the front, fragment off the end, then authority from target and port from host. Only accepted
 * pieces are copied into the Url.
 */
#include "update/url.h"

#include <string_view>

#include "text/ascii.h"

namespace vantrel::update {
namespace {

constexpr std::string_view kScheme = "http://";

std::optional<std::uint16_t> ParsePort(std::string_view digits) {
  // At most five digits, so value can't overflow; "00080" still gives 80, while "99999" fails the
  // range check below.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<Url> ParseUrl(const std::string& address) {
  std::string_view rest = address;
  if (rest.size() < kScheme.size() || !text::EqualsIgnoreCase(rest.substr(0, kScheme.size()), kScheme)) {
    return std::nullopt;
  }
  rest.remove_prefix(kScheme.size());
  // Cut before the authority is sought, so a "/" or "?" inside the fragment can't end it.
  rest = rest.substr(0, rest.find('#'));

  const std::size_t authority_end = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authority_end);
  std::string_view target = authority_end == std::string_view::npos ? "" : rest.substr(authority_end);

  Url url;
  const std::size_t colon = authority.find(':');
  if (colon != std::string_view::npos) {
    const auto port = ParsePort(authority.substr(colon + 1));
    if (!port) return std::nullopt;
    url.port = *port;
    authority = authority.substr(0, colon);
  }
  if (authority.empty() || authority.find_first_of("@ \t\r\n") != std::string_view::npos) {
    return std::nullopt;
  }
  url.host = authority;
  if (target.empty() || target.front() == '?') url.target.push_back('/');
  url.target.append(target);
  return url;
}

}  // namespace vantrel::update
