/*
 * Runs one GET from address to body, reading the reply through a small adapter over the transport.
 * Cookies from the reply are stored before the next request is built, whatever the status was.
 */
#include "update/http_client.h"

#include "text/ascii.h"
#include "update/reply_reader.h"
#include "update/request.h"
#include "update/url.h"

namespace vantrel::update {
namespace {

// Lets the reply reader pull from the transport; it holds only a reference, so it must not outlive
// it.
class TransportSource : public ByteSource {
 public:
  explicit TransportSource(platform::Transport& transport) : transport_(transport) {}
  long Read(char* buffer, std::size_t size) override { return transport_.Receive(buffer, size); }

 private:
  platform::Transport& transport_;
};

}  // namespace

std::optional<std::string> HttpClient::Get(const std::string& url) {
  const auto address = ParseUrl(url);
  if (!address) return std::nullopt;
  if (!transport_.Connect(address->host, address->port)) {
    transport_.Close();
    return std::nullopt;
  }

  std::optional<std::string> body;
  if (transport_.SendAll(BuildRequest(*address, cookies_.HeaderFor(address->host)))) {
    TransportSource source(transport_);
    std::optional<ReplyHead> head;
    body = ReadAnswer(source, head);
    if (head) {
      for (const Header& header : head->headers) {
        if (text::EqualsIgnoreCase(header.name, "Set-Cookie")) cookies_.Store(header.value, address->host);
      }
    }
  }
  // Reached after a failed send or reply too, so the next Get connects afresh.
  transport_.Close();
  return body;
}

}  // namespace vantrel::update
