#pragma once
#include <string>

#include "update/url.h"

namespace vantrel::update {

// The bytes of the GET request for `url`, to the byte what the update service expects: the request
// line, then Host, Accept, Accept-Encoding, User-Agent and, only when `cookies` isn't empty, Cookie.
std::string BuildRequest(const Url& url, const std::string& cookies);

}  // namespace vantrel::update
