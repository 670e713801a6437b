// The client over a scripted connection: what it sends, what it keeps between requests, and how a
// broken connection ends.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "update/http_client.h"
#include "update/version_request.h"

namespace vantrel::update {
namespace {

// Plays one reply per connection and records what the client did.
class ScriptedTransport : public platform::Transport {
 public:
  // With reset_at_end false, Receive reports 0 after the last byte, an orderly close; with true it
  // reports -1, a broken connection.
  struct Reply {
    std::string bytes;
    bool reset_at_end = false;
  };
  std::deque<Reply> replies;
  bool connect_fails = false;
  bool send_fails = false;
  std::vector<std::string> connected;  // "host:port"
  std::vector<std::string> sent;
  int closes = 0;

  bool Connect(const std::string& host, std::uint16_t port) override {
    connected.push_back(host + ":" + std::to_string(port));
    // The attempt is recorded before this check, so refused ones are listed too. An empty script
    // refuses the connection, which keeps an unplanned extra request from being served an old
    // reply.
    if (connect_fails || replies.empty()) return false;
    current_ = replies.front();
    replies.pop_front();
    position_ = 0;
    return true;
  }
  bool SendAll(std::string_view bytes) override {
    sent.emplace_back(bytes);
    // The bytes are recorded even if the send is then reported as failed.
    return !send_fails;
  }
  // Continues where the last call stopped and gives at most size bytes, so a long reply takes
  // several calls.
  long Receive(char* buffer, std::size_t size) override {
    if (position_ == current_.bytes.size()) return current_.reset_at_end ? -1 : 0;
    const std::size_t count = std::min(size, current_.bytes.size() - position_);
    current_.bytes.copy(buffer, count, position_);
    position_ += count;
    return static_cast<long>(count);
  }
  // Only counted, so a test can check that a connection was closed exactly once.
  void Close() override { ++closes; }

 private:
  Reply current_;
  std::size_t position_ = 0;
};

constexpr char kUpdateUrl[] = "http://vantrel.example.org/vantrel.php";

// An empty cookie leaves out the whole Cookie line. The query is not part of kUpdateUrl; it is
// added on the way from FetchAvailableVersion to the transport.
std::string RequestWithCookie(const std::string& cookie) {
  return "GET /vantrel.php?section=Version&value=Full HTTP/1.1\r\n"
         "Host: vantrel.example.org\r\n"
         "Accept: text/html, */*\r\n"
         "Accept-Encoding: identity\r\n"
         "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n" +
         (cookie.empty() ? "" : "Cookie: " + cookie + "\r\n") + "\r\n";
}

TEST(HttpClient, AsksForTheVersionAndReturnsTheBody) {
  ScriptedTransport transport;
  transport.replies.push_back({"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n0.2.0.45"});
  HttpClient client(transport);
  EXPECT_EQ(FetchAvailableVersion(client, kUpdateUrl), "0.2.0.45");
  ASSERT_EQ(transport.connected.size(), 1u);
  EXPECT_EQ(transport.connected[0], "vantrel.example.org:80");
  ASSERT_EQ(transport.sent.size(), 1u);
  EXPECT_EQ(transport.sent[0], RequestWithCookie(""));
  EXPECT_EQ(transport.closes, 1);
}

// The 302 is no answer, yet its sid=1 goes with the second request. The second reply adds lang=de
// and replaces sid in its slot, hence "sid=2; lang=de" in the third, although lang arrived first
// in that reply.
TEST(HttpClient, CookiesOfEveryReplyGoWithLaterRequests) {
  ScriptedTransport transport;
  transport.replies.push_back({"HTTP/1.1 302 Found\r\nSet-Cookie: sid=1; path=/\r\nLocation: /x\r\n\r\n"});
  transport.replies.push_back(
      {"HTTP/1.1 200 OK\r\nSet-Cookie: lang=de\r\nset-cookie: sid=2\r\nContent-Length: 1\r\n\r\n1"});
  transport.replies.push_back({"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n1"});
  HttpClient client(transport);
  EXPECT_FALSE(FetchAvailableVersion(client, kUpdateUrl));
  EXPECT_EQ(FetchAvailableVersion(client, kUpdateUrl), "1");
  EXPECT_EQ(FetchAvailableVersion(client, kUpdateUrl), "1");
  ASSERT_EQ(transport.sent.size(), 3u);
  EXPECT_EQ(transport.sent[0], RequestWithCookie(""));
  EXPECT_EQ(transport.sent[1], RequestWithCookie("sid=1"));
  EXPECT_EQ(transport.sent[2], RequestWithCookie("sid=2; lang=de"));
}

// Each block breaks at a later or different point: a refused connection sends nothing, and a
// failed send still closes once.
TEST(HttpClient, FailuresOfTheConnection) {
  {
    ScriptedTransport transport;
    transport.connect_fails = true;
    HttpClient client(transport);
    EXPECT_FALSE(client.Get(kUpdateUrl));
    EXPECT_TRUE(transport.sent.empty());
  }
  {
    ScriptedTransport transport;
    transport.send_fails = true;
    transport.replies.push_back({"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n1"});
    HttpClient client(transport);
    EXPECT_FALSE(client.Get(kUpdateUrl));
    EXPECT_EQ(transport.closes, 1);
  }
  {
    ScriptedTransport transport;
    // Without a length only the close marks the end of the body, so after a reset nobody can tell
    // whether these 8 bytes are all of it, and they are not returned.
    transport.replies.push_back({"HTTP/1.1 200 OK\r\n\r\n0.2.0.45", true});
    HttpClient client(transport);
    EXPECT_FALSE(client.Get(kUpdateUrl));
    EXPECT_EQ(transport.closes, 1);
  }
  {
    ScriptedTransport transport;
    HttpClient client(transport);
    // An https address is turned down before any connection is tried.
    EXPECT_FALSE(client.Get("https://vantrel.example.org/vantrel.php"));
    EXPECT_TRUE(transport.connected.empty());
  }
}

}  // namespace
}  // namespace vantrel::update
