/*
 * Appends the version query to the update address and fetches the result.
 */
#include "update/version_request.h"

namespace vantrel::update {

std::optional<std::string> FetchAvailableVersion(HttpClient& client, const std::string& update_url) {
  return client.Get(update_url + kVersionQuery);
}

}  // namespace vantrel::update
