#pragma once
// A host name looked up with a time limit. getaddrinfo has none of its own (a slow or silent
// name server can hold it for many seconds), so it runs on a thread of its own and the caller
// stops waiting at its deadline.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdint>
#include <memory>
#include <string>

namespace vantrel::platform::win32 {

// The Winsock functions a lookup uses (the transport looks them up at its first use).
struct Resolver {
  decltype(&::WSAStartup) startup;
  decltype(&::WSACleanup) cleanup;
  decltype(&::getaddrinfo) getaddrinfo;
  decltype(&::freeaddrinfo) freeaddrinfo;
};

struct AddressListFree {
  decltype(&::freeaddrinfo) free = nullptr;
  void operator()(addrinfo* list) const { free(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListFree>;

// The TCP addresses of `host` for `port`; empty when the name does not resolve, or not before
// `deadline` (a GetTickCount64 time). A lookup still running at the deadline goes on alone with
// its own copy of the name and its own hold on Winsock, and frees whatever it finds.
AddressList LookUpWithin(const Resolver& resolver, const std::string& host, std::uint16_t port, ULONGLONG deadline);

}  // namespace vantrel::platform::win32
