#pragma once
// A Winsock connection that starts Winsock with its first use instead of with the program, so
// the DLL loads only when something asks for a connection (the update check).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/transport.h"
#include "platform/win32/winsock_transport.h"

namespace vantrel::platform::win32 {

class WinsockOnFirstUse : public Transport {
 public:
  bool Connect(const std::string& host, std::uint16_t port) override { return Get().Connect(host, port); }
  bool SendAll(std::string_view bytes) override { return Get().SendAll(bytes); }
  long Receive(char* buffer, std::size_t size) override { return Get().Receive(buffer, size); }
  void Close() override {
    if (inner_) inner_->Close();
  }

 private:
  Transport& Get() {
    if (!inner_) inner_ = std::make_unique<WinsockTransport>();
    return *inner_;
  }
  std::unique_ptr<WinsockTransport> inner_;
};

}  // namespace vantrel::platform::win32
