#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::update {

inline constexpr std::uint16_t kDefaultPort = 80;

// An "http" address taken apart for the request.
struct Url {
  std::string host;
  std::uint16_t port = kDefaultPort;
  std::string target;  // path and query exactly as written; "/" when the address has no path
};

// nullopt for anything but "http://host[:port][/path][?query]" (no user part, port 1-65535).
// A fragment ("#...") is never sent, so it is left out of the target.
std::optional<Url> ParseUrl(const std::string& address);

}  // namespace vantrel::update
