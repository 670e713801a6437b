// Drill: the update check against servers that misbehave on purpose, on 127.0.0.1. Each ends as a
// failure within the time limits, and the memory the check takes stays small whatever the server
// sends. The servers stop sending once the check is over, so a broken client ends the test
// instead of hanging it.
#include <winsock2.h>
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "platform/transport.h"
#include "platform/win32/winsock_transport.h"
#include "update/http_client.h"

namespace vantrel::drills {
namespace {

using platform::win32::WinsockTransport;

// Far above both time limits; only a check that would never end reaches it.
constexpr ULONGLONG kHangBoundMs = 4 * (platform::kConnectTimeLimitMs + platform::kReplyTimeLimitMs);

// A connection of the server: sends with a short time limit of its own, and knows when to stop.
class Peer {
 public:
  Peer(SOCKET socket, const std::atomic<bool>& stop) : socket_(socket), stop_(stop) {
    DWORD send_limit_ms = 1000;
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&send_limit_ms), sizeof send_limit_ms);
  }
  // False once the client has gone or the drill is over.
  bool Send(const std::string& bytes) {
    if (stop_) return false;
    const int sent = send(socket_, bytes.data(), static_cast<int>(bytes.size()), 0);
    if (sent > 0) sent_ += static_cast<unsigned long long>(sent);
    return sent == static_cast<int>(bytes.size());
  }
  bool Running() const { return !stop_; }
  unsigned long long sent() const { return sent_; }

 private:
  SOCKET socket_;
  const std::atomic<bool>& stop_;
  unsigned long long sent_ = 0;
};

using Behaviour = std::function<void(Peer&)>;

// Serves one connection on 127.0.0.1: reads the request, then behaves as told.
class HostileServer {
 public:
  explicit HostileServer(Behaviour behaviour) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, behaviour] { Serve(behaviour); });
  }
  ~HostileServer() {
    Stop();
    closesocket(listener_);
    WSACleanup();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/vantrel.php"; }
  // Ends the server; returns how many bytes it sent.
  unsigned long long Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return sent_;
  }

 private:
  void Serve(const Behaviour& behaviour) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(listener_, &readable);
    timeval wait{20, 0};
    if (select(0, &readable, nullptr, nullptr, &wait) != 1) return;
    const SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) return;
    DWORD receive_limit_ms = 5000;
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&receive_limit_ms),
               sizeof receive_limit_ms);
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      const int got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    Peer peer(client, stop_);
    behaviour(peer);
    sent_ = peer.sent();
    closesocket(client);
  }

  SOCKET listener_ = INVALID_SOCKET;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  unsigned long long sent_ = 0;
  std::thread thread_;
};

SIZE_T PeakWorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize;
}

void Endless(Peer& peer, const std::string& head, const std::string& piece) {
  if (!peer.Send(head)) return;
  while (peer.Send(piece)) {
  }
}

struct Drill {
  const char* name;
  Behaviour behaviour;
};

const std::string kBlock(16 * 1024, 'x');

const Drill kDrills[] = {
    {"a reply dripped one byte a second",
     [](Peer& peer) {
       for (char byte : std::string("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n0.2.0.45")) {
         if (!peer.Send(std::string(1, byte))) return;
         for (int i = 0; i < 20 && peer.Running(); ++i) Sleep(50);
       }
     }},
    {"headers without end", [](Peer& peer) { Endless(peer, "HTTP/1.1 200 OK\r\n", "X-Padding: " + kBlock + "\r\n"); }},
    {"an endless chunked body",
     [](Peer& peer) {
       Endless(peer, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "4000\r\n" + kBlock + "\r\n");
     }},
    {"a reply larger than the cap",
     [](Peer& peer) {
       const std::string length = std::to_string(64 * kBlock.size());
       if (!peer.Send("HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\n\r\n")) return;
       for (int i = 0; i < 64 && peer.Send(kBlock); ++i) {
       }
     }},
};

// No drill resets the connection mid-body: Wine 8, where these run, hands a reset to recv() as an
// orderly close (0, with SO_ERROR 0), whether the reset comes from a Winsock or a Linux socket, at
// once or after a pause, so such a drill could not fail here. A receive that fails mid-body is
// tested natively (reply_reader_test).

std::optional<std::string> Check(const Drill& drill, unsigned long long& sent, ULONGLONG& took) {
  HostileServer server(drill.behaviour);
  WinsockTransport transport;
  update::HttpClient client(transport);
  const ULONGLONG start = GetTickCount64();
  std::optional<std::string> reply = client.Get(server.Url());
  took = GetTickCount64() - start;
  sent = server.Stop();
  return reply;
}

TEST(HostileUpdateServer, EveryMisbehaviourEndsAsAFailureInTimeWithLittleMemory) {
  // A well-behaved exchange first, so what Winsock sets up once is not counted below.
  {
    HostileServer server([](Peer& peer) { peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n0.2.0.45"); });
    WinsockTransport transport;
    update::HttpClient client(transport);
    ASSERT_EQ(client.Get(server.Url()), std::optional<std::string>("0.2.0.45"));
  }
  const SIZE_T peak_before = PeakWorkingSet();
  unsigned long long sent_in_all = 0;

  for (const Drill& drill : kDrills) {
    unsigned long long sent = 0;
    ULONGLONG took = 0;
    const std::optional<std::string> reply = Check(drill, sent, took);
    sent_in_all += sent;
    EXPECT_FALSE(reply.has_value()) << drill.name << ": taken as an answer: " << *reply;
    EXPECT_LT(took, kHangBoundMs) << drill.name << ": the check did not end";
    std::printf("%-36s ended after %llu ms; the server sent %llu bytes\n", drill.name, took, sent);
  }

  const SIZE_T grown = PeakWorkingSet() - peak_before;
  std::printf("peak working set grew by %lu KiB; the servers sent %llu KiB\n", static_cast<unsigned long>(grown / 1024),
              sent_in_all / 1024);
  EXPECT_LT(grown, SIZE_T{2} * 1024 * 1024) << "the reply's memory is not bounded";
}

}  // namespace
}  // namespace vantrel::drills
