// The Winsock connection and the client against small servers of the test's own on 127.0.0.1.
// Every wait of the servers is bounded, so a broken client ends the test instead of hanging it.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/win32/name_lookup.h"
#include "platform/win32/winsock_transport.h"
#include "update/http_client.h"
#include "update/version_request.h"

namespace vantrel::update {
namespace {

using platform::win32::WinsockTransport;

constexpr int kServerWaitSeconds = 20;

bool WaitReadable(SOCKET s) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s, &set);
  timeval timeout{kServerWaitSeconds, 0};
  return select(0, &set, nullptr, nullptr, &timeout) == 1;
}

// A listening socket on 127.0.0.1 with a port the system chose.
SOCKET ListenOnLoopback(std::uint16_t& port) {
  const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof(address);
  if (s == INVALID_SOCKET || bind(s, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(s, 4) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ADD_FAILURE() << "no loopback socket: " << WSAGetLastError();
    return s;
  }
  port = ntohs(address.sin_port);
  return s;
}

// Serves one connection per reply, in order, and records the raw request bytes of each. A reply
// of nullopt answers nothing: the server waits for the client to give up.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::vector<std::optional<std::string>> replies) : replies_(std::move(replies)) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    thread_.join();
    closesocket(listener_);
    WSACleanup();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/vantrel.php"; }
  std::uint16_t Port() const { return port_; }
  // Valid once the client is done with the server.
  const std::vector<std::string>& Requests() {
    thread_.join();
    thread_ = std::thread([] {});
    return requests_;
  }

 private:
  void Serve() {
    for (const auto& reply : replies_) {
      if (!WaitReadable(listener_)) return;
      const SOCKET client = accept(listener_, nullptr, nullptr);
      if (client == INVALID_SOCKET) return;
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
        const int got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      requests_.push_back(request);
      if (reply) {
        send(client, reply->data(), static_cast<int>(reply->size()), 0);
        shutdown(client, SD_SEND);
      }
      // Until the client closes its end (or a bounded wait passes).
      while (WaitReadable(client) && recv(client, buffer, sizeof(buffer), 0) > 0) {
      }
      closesocket(client);
    }
  }

  std::vector<std::optional<std::string>> replies_;
  std::vector<std::string> requests_;
  SOCKET listener_ = INVALID_SOCKET;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

std::string ExpectedRequest(std::uint16_t port, const std::string& cookie) {
  return "GET /vantrel.php?section=Version&value=Full HTTP/1.1\r\n"
         "Host: 127.0.0.1:" +
         std::to_string(port) +
         "\r\n"
         "Accept: text/html, */*\r\n"
         "Accept-Encoding: identity\r\n"
         "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n" +
         (cookie.empty() ? "" : "Cookie: " + cookie + "\r\n") + "\r\n";
}

TEST(WinsockTransport, RequestBytesAndRepliesOverLoopback) {
  LoopbackServer server({
      "HTTP/1.1 200 OK\r\nSet-Cookie: sid=7; path=/\r\nContent-Length: 8\r\n\r\n0.2.0.45",
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=1\r\n0.2.\r\n4\r\n0.44\r\n0\r\n\r\n",
      "HTTP/1.0 200 OK\r\n\r\n0.2.0.45\r\n",  // up to the close
      "HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\n\r\n0.2.0.45",
  });
  WinsockTransport transport;
  HttpClient client(transport);
  EXPECT_EQ(FetchAvailableVersion(client, server.Url()), "0.2.0.45");
  EXPECT_EQ(FetchAvailableVersion(client, server.Url()), "0.2.0.44");
  EXPECT_EQ(FetchAvailableVersion(client, server.Url()), "0.2.0.45\r\n");
  EXPECT_EQ(FetchAvailableVersion(client, server.Url()), std::nullopt);

  const auto& requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0], ExpectedRequest(server.Port(), ""));
  for (std::size_t i = 1; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i], ExpectedRequest(server.Port(), "sid=7")) << "request " << i;
  }
}

TEST(WinsockTransport, RefusedPortIsAFailure) {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  std::uint16_t port = 0;
  closesocket(ListenOnLoopback(port));  // nobody listens there any more
  WSACleanup();

  WinsockTransport transport;
  EXPECT_FALSE(transport.Connect("127.0.0.1", port));
  HttpClient client(transport);
  EXPECT_EQ(client.Get("http://127.0.0.1:" + std::to_string(port) + "/vantrel.php"), std::nullopt);
}

TEST(WinsockTransport, ServerThatNeverAnswersEndsAsAFailure) {
  LoopbackServer server({std::nullopt});
  WinsockTransport transport;
  HttpClient client(transport);
  EXPECT_EQ(FetchAvailableVersion(client, server.Url()), std::nullopt);
  const auto& requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], ExpectedRequest(server.Port(), ""));
}

// A name server of the test's own, for the lookup's time limit: it answers only once the test lets
// it, with an answer the test can see freed.
namespace held_name_server {
HANDLE answer_now = nullptr;  // manual reset
HANDLE freed = nullptr;       // manual reset
addrinfo answer{};
int result = 0;

int WSAAPI Startup(WORD, LPWSADATA) { return 0; }
int WSAAPI Cleanup() { return 0; }
int WSAAPI GetAddrInfo(const char*, const char*, const addrinfo*, addrinfo** found) {
  if (WaitForSingleObject(answer_now, kServerWaitSeconds * 1000) != WAIT_OBJECT_0) return WSATRY_AGAIN;
  *found = result == 0 ? &answer : nullptr;
  return result;
}
void WSAAPI FreeAddrInfo(addrinfo* list) {
  if (list == &answer) SetEvent(freed);
}

// Starts every case afresh: nothing answered, nothing freed.
platform::win32::Resolver Reset(int answer_result, bool answer_at_once) {
  if (answer_now == nullptr) answer_now = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (freed == nullptr) freed = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  result = answer_result;
  ResetEvent(freed);
  if (answer_at_once)
    SetEvent(answer_now);
  else
    ResetEvent(answer_now);
  return {Startup, Cleanup, GetAddrInfo, FreeAddrInfo};
}
}  // namespace held_name_server

TEST(NameLookup, ASilentNameServerEndsAtTheDeadlineAndItsLateAnswerIsFreed) {
  const platform::win32::Resolver resolver = held_name_server::Reset(0, false);
  // Returning at all shows the deadline: the name server has not answered yet.
  const auto found = platform::win32::LookUpWithin(resolver, "slow.example", 80, GetTickCount64() + 100);
  EXPECT_EQ(found.get(), nullptr);
  SetEvent(held_name_server::answer_now);
  EXPECT_EQ(WaitForSingleObject(held_name_server::freed, kServerWaitSeconds * 1000), WAIT_OBJECT_0)
      << "the answer that came after the deadline was not freed";
}

TEST(NameLookup, AnAnswerInTimeIsHandedOverAndAFailureIsNoAddress) {
  {
    const platform::win32::Resolver resolver = held_name_server::Reset(0, true);
    auto found = platform::win32::LookUpWithin(resolver, "fast.example", 80, GetTickCount64() + 60000);
    EXPECT_EQ(found.get(), &held_name_server::answer);
    EXPECT_EQ(WaitForSingleObject(held_name_server::freed, 0), WAIT_TIMEOUT) << "freed while still in use";
    found.reset();
    EXPECT_EQ(WaitForSingleObject(held_name_server::freed, 0), WAIT_OBJECT_0);
  }
  {
    const platform::win32::Resolver resolver = held_name_server::Reset(WSAHOST_NOT_FOUND, true);
    const auto found = platform::win32::LookUpWithin(resolver, "nowhere.example", 80, GetTickCount64() + 60000);
    EXPECT_EQ(found.get(), nullptr);
  }
}

// The whole connection through the real lookup, by name.
TEST(WinsockTransport, ConnectsToAHostByName) {
  LoopbackServer server({"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n0.2.0.45"});
  WinsockTransport transport;
  HttpClient client(transport);
  EXPECT_EQ(client.Get("http://localhost:" + std::to_string(server.Port()) + "/vantrel.php"), "0.2.0.45");
  EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace vantrel::update
