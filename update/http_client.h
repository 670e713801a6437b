#pragma once
#include <optional>
#include <string>

#include "platform/transport.h"
#include "update/cookie_jar.h"

namespace vantrel::update {

// One blocking GET at a time over a direct connection. The cookies the server sets are kept for
// later requests of the same client; redirects are never followed.
class HttpClient {
 public:
  explicit HttpClient(platform::Transport& transport) : transport_(transport) {}

  // The body of an answer (200-299 without "Location"), bytes unchanged; nullopt for every failure:
  // an address that isn't "http", no connection, another status, a redirect, a malformed or
  // oversized reply, a time limit.
  std::optional<std::string> Get(const std::string& url);

 private:
  platform::Transport& transport_;
  CookieJar cookies_;
};

}  // namespace vantrel::update
