#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel::platform {

// How long the update check may keep the window waiting: the request blocks the user-interface
// thread, so each limit ends it as a failure.
inline constexpr int kConnectTimeLimitMs = 5000;  // resolving and connecting
inline constexpr int kReplyTimeLimitMs = 5000;    // from the connection to the end of the reply

// One TCP connection, made directly to the host (never through a proxy). The time limits above
// hold for every blocking call.
class Transport {
 public:
  virtual ~Transport() = default;
  // false when the host does not resolve, the connection is refused or the connect limit passes.
  virtual bool Connect(const std::string& host, std::uint16_t port) = 0;
  // Sends every byte; false when the connection failed.
  virtual bool SendAll(std::string_view bytes) = 0;
  // Up to `size` bytes into `buffer`: the count (> 0), 0 when the peer closed the connection, or -1
  // when it failed (reset, the reply limit passed).
  virtual long Receive(char* buffer, std::size_t size) = 0;
  // Ends the connection; harmless when there is none.
  virtual void Close() = 0;
};

}  // namespace vantrel::platform
