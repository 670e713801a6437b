/*
 * Carries a TCP exchange over a non-blocking Winsock socket, with time limits. The constructor
 * starts Winsock only if the whole function table was found, and Connect gives up otherwise, so a
 * valid socket_ implies usable function pointers. Connect must succeed before SendAll or Receive
 * can move data; it also sets the deadline those two share. Both try their call first and turn to
 * WaitUntil only when Winsock answers WSAEWOULDBLOCK. Winsock functions are reached through Ws(),
 * not called directly, which keeps their DLL out of the import table.
 */
#include "platform/win32/winsock_transport.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <climits>

#include "platform/win32/name_lookup.h"
#include "platform/win32/system_function.h"

namespace vantrel::platform::win32 {
namespace {

// The Winsock functions the transport uses, looked up when the first transport is made (the update
// check), so that start-up doesn't load ws2_32.dll.
struct Winsock {
  decltype(&::WSAStartup) startup = Find<decltype(::WSAStartup)>("WSAStartup");
  decltype(&::WSACleanup) cleanup = Find<decltype(::WSACleanup)>("WSACleanup");
  decltype(&::WSAGetLastError) last_error = Find<decltype(::WSAGetLastError)>("WSAGetLastError");
  decltype(&::getaddrinfo) getaddrinfo = Find<decltype(::getaddrinfo)>("getaddrinfo");
  decltype(&::freeaddrinfo) freeaddrinfo = Find<decltype(::freeaddrinfo)>("freeaddrinfo");
  decltype(&::socket) socket = Find<decltype(::socket)>("socket");
  decltype(&::closesocket) closesocket = Find<decltype(::closesocket)>("closesocket");
  decltype(&::ioctlsocket) ioctlsocket = Find<decltype(::ioctlsocket)>("ioctlsocket");
  decltype(&::connect) connect = Find<decltype(::connect)>("connect");
  decltype(&::getsockopt) getsockopt = Find<decltype(::getsockopt)>("getsockopt");
  decltype(&::select) select = Find<decltype(::select)>("select");
  decltype(&::send) send = Find<decltype(::send)>("send");
  decltype(&::recv) recv = Find<decltype(::recv)>("recv");

  bool Complete() const {
    return startup && cleanup && last_error && getaddrinfo && freeaddrinfo && socket && closesocket && ioctlsocket &&
           connect && getsockopt && select && send && recv;
  }

 private:
  template <typename Function>
  static Function* Find(const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(FindSystemFunction("ws2_32.dll", name)));
  }
};

const Winsock& Ws() {
  // Built by the first call and kept until the program ends; C++ runs this initialisation once
  // even with several threads.
  static const Winsock functions;
  return functions;
}

// FD_ISSET without the import it would need.
bool InSet(SOCKET s, const fd_set& set) {
  return std::find(set.fd_array, set.fd_array + set.fd_count, s) != set.fd_array + set.fd_count;
}

enum class Wait { kRead, kWrite };

// Waits until `s` is ready; false when the deadline passes first or the socket reports an error
// (a failed non-blocking connect shows in the exception set).
bool WaitUntil(SOCKET s, Wait wait, ULONGLONG deadline) {
  const ULONGLONG now = GetTickCount64();
  // Checked before the subtraction: both values are unsigned, so a past deadline would wrap to a
  // huge wait.
  if (now >= deadline) return false;
  const ULONGLONG left = deadline - now;
  // 2500 ms left become 2 seconds and 500000 microseconds.
  timeval timeout{static_cast<long>(left / 1000), static_cast<long>(left % 1000 * 1000)};
  fd_set ready;
  fd_set failed;
  FD_ZERO(&ready);
  FD_ZERO(&failed);
  FD_SET(s, &ready);
  FD_SET(s, &failed);
  // Winsock ignores the first argument of select. The sets are rewritten to hold just the sockets
  // that qualify, hence the InSet tests below.
  const int count = Ws().select(0, wait == Wait::kRead ? &ready : nullptr, wait == Wait::kWrite ? &ready : nullptr,
                                &failed, &timeout);
  return count > 0 && InSet(s, ready) && !InSet(s, failed);
}

bool ConnectWithin(SOCKET s, const addrinfo& address, ULONGLONG deadline) {
  u_long non_blocking = 1;
  if (Ws().ioctlsocket(s, FIONBIO, &non_blocking) != 0) return false;
  if (Ws().connect(s, address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0) return true;
  if (Ws().last_error() != WSAEWOULDBLOCK) return false;
  if (!WaitUntil(s, Wait::kWrite, deadline)) return false;
  // Writable alone is not taken as success: SO_ERROR holds the outcome of the connection attempt,
  // 0 when it worked.
  int error = 0;
  int size = sizeof(error);
  return Ws().getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) == 0 && error == 0;
}

}  // namespace

WinsockTransport::WinsockTransport() {
  // Without Winsock every request fails, as with no network.
  if (!Ws().Complete()) return;
  WSADATA data;
  started_ = Ws().startup(MAKEWORD(2, 2), &data) == 0;
}

WinsockTransport::~WinsockTransport() {
  // The socket goes first, since the last WSACleanup ends the use of sockets. Cleanup pairs only
  // with a successful startup.
  Close();
  if (started_) Ws().cleanup();
}

bool WinsockTransport::Connect(const std::string& host, std::uint16_t port) {
  Close();
  if (!started_) return false;
  const ULONGLONG deadline = GetTickCount64() + kConnectTimeLimitMs;

  // The name lookup counts against the same limit as the connection.
  const AddressList found =
      LookUpWithin({Ws().startup, Ws().cleanup, Ws().getaddrinfo, Ws().freeaddrinfo}, host, port, deadline);
  // Addresses are tried in the order found and share one deadline, so a slow first address leaves
  // less time for the next. A null result skips the loop.
  for (const addrinfo* address = found.get(); address != nullptr && socket_ == INVALID_SOCKET;
       address = address->ai_next) {
    const SOCKET s = Ws().socket(address->ai_family, address->ai_socktype, address->ai_protocol);
    if (s == INVALID_SOCKET) continue;
    if (ConnectWithin(s, *address, deadline)) {
      socket_ = s;
    } else {
      Ws().closesocket(s);
    }
  }
  if (socket_ == INVALID_SOCKET) return false;
  // Set once per connection, not per call: sending the request and waiting for the reply draw on
  // the same limit.
  reply_deadline_ = GetTickCount64() + kReplyTimeLimitMs;
  return true;
}

bool WinsockTransport::SendAll(std::string_view bytes) {
  while (!bytes.empty()) {
    if (socket_ == INVALID_SOCKET) return false;
    // send takes an int length and may accept fewer bytes than offered, so the loop drops what was
    // sent and offers the rest.
    const int count = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    const int sent = Ws().send(socket_, bytes.data(), count, 0);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (sent == SOCKET_ERROR && Ws().last_error() == WSAEWOULDBLOCK) {
      if (!WaitUntil(socket_, Wait::kWrite, reply_deadline_)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Returns the byte count, 0 once the peer has closed its side, or -1 on failure or timeout.
long WinsockTransport::Receive(char* buffer, std::size_t size) {
  for (;;) {
    if (socket_ == INVALID_SOCKET) return -1;
    const int count = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    const int got = Ws().recv(socket_, buffer, count, 0);
    if (got >= 0) return got;
    if (Ws().last_error() != WSAEWOULDBLOCK) return -1;  // reset or another failure
    if (!WaitUntil(socket_, Wait::kRead, reply_deadline_)) return -1;
  }
}

void WinsockTransport::Close() {
  if (socket_ != INVALID_SOCKET) Ws().closesocket(socket_);
  socket_ = INVALID_SOCKET;
}

}  // namespace vantrel::platform::win32
