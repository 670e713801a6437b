#pragma once
#include <optional>
#include <string>

#include "update/http_client.h"

namespace vantrel::update {

// Appended to the update address: asks the service for the full version of the current release.
inline constexpr char kVersionQuery[] = "?section=Version&value=Full";

// The version text the update service answers, unchanged; nullopt when the request failed.
std::optional<std::string> FetchAvailableVersion(HttpClient& client, const std::string& update_url);

}  // namespace vantrel::update
