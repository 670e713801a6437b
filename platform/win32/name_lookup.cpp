#include "platform/win32/name_lookup.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace vantrel::platform::win32 {
namespace {

// What the caller and the lookup's thread share; whichever of them is last frees it.
struct Lookup {
  Resolver resolver;
  std::string host;
  std::string service;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;       // the lookup's thread has handed over `found`
  bool abandoned = false;  // the caller stopped waiting: `found` is the thread's to free
  addrinfo* found = nullptr;
};

void Run(const std::shared_ptr<Lookup>& lookup) {
  // Winsock stays started while the lookup runs, even when the caller has ended it meanwhile.
  WSADATA data;
  const bool started = lookup->resolver.startup(MAKEWORD(2, 2), &data) == 0;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  if (started && lookup->resolver.getaddrinfo(lookup->host.c_str(), lookup->service.c_str(), &hints, &found) != 0) {
    found = nullptr;
  }
  {
    std::lock_guard lock(lookup->mutex);
    if (lookup->abandoned) {
      if (found != nullptr) lookup->resolver.freeaddrinfo(found);
    } else {
      lookup->found = found;
      lookup->done = true;
      lookup->finished.notify_one();
    }
  }
  if (started) lookup->resolver.cleanup();
}

}  // namespace

AddressList LookUpWithin(const Resolver& resolver, const std::string& host, std::uint16_t port, ULONGLONG deadline) {
  auto lookup = std::make_shared<Lookup>();
  lookup->resolver = resolver;
  lookup->host = host;
  lookup->service = std::to_string(port);
  try {
    std::thread([lookup] { Run(lookup); }).detach();
  } catch (const std::system_error&) {
    return AddressList(nullptr, {resolver.freeaddrinfo});  // no thread: as with no network
  }

  std::unique_lock lock(lookup->mutex);
  const ULONGLONG now = GetTickCount64();
  const auto left = std::chrono::milliseconds(deadline > now ? deadline - now : 0);
  if (!lookup->finished.wait_for(lock, left, [&] { return lookup->done; })) {
    lookup->abandoned = true;
    return AddressList(nullptr, {resolver.freeaddrinfo});
  }
  return AddressList(lookup->found, {resolver.freeaddrinfo});
}

}  // namespace vantrel::platform::win32
