#pragma once
#include <winsock2.h>

#include "platform/transport.h"

namespace vantrel::platform::win32 {

// A TCP connection over Winsock. The name lookup ends at the connect limit (name_lookup.h), the
// socket is non-blocking and every wait goes through select, so the connect limit and the reply
// limit hold whatever the name server and the server do.
class WinsockTransport : public Transport {
 public:
  WinsockTransport();
  ~WinsockTransport() override;
  WinsockTransport(const WinsockTransport&) = delete;
  WinsockTransport& operator=(const WinsockTransport&) = delete;

  bool Connect(const std::string& host, std::uint16_t port) override;
  bool SendAll(std::string_view bytes) override;
  long Receive(char* buffer, std::size_t size) override;
  void Close() override;

 private:
  bool started_ = false;
  SOCKET socket_ = INVALID_SOCKET;
  ULONGLONG reply_deadline_ = 0;  // GetTickCount64 time at which the reply limit passes
};

}  // namespace vantrel::platform::win32
