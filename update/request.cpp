/*
 * Builds the whole request as one string, each line ended by CRLF; the empty line at the end
 * closes the head, and no body follows.
 */
#include "update/request.h"

namespace vantrel::update {

std::string BuildRequest(const Url& url, const std::string& cookies) {
  std::string host = url.host;
  // Port 80 is left out; port 8080 gives "host:8080".
  if (url.port != kDefaultPort) host.append(":").append(std::to_string(url.port));

  std::string request = "GET " + url.target + " HTTP/1.1\r\n";
  request += "Host: " + host + "\r\n";
  request += "Accept: text/html, */*\r\n";
  request += "Accept-Encoding: identity\r\n";
  // The service recognises its clients by this exact value.
  request += "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n";
  if (!cookies.empty()) request += "Cookie: " + cookies + "\r\n";
  request += "\r\n";
  return request;
}

}  // namespace vantrel::update
