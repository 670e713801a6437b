// Asks the address given on the command line for the version, as the About page does, and prints
// "answer: [text]" (exit code 0) or "failure" (exit code 2).
#include <cstdio>

#include "platform/win32/winsock_transport.h"
#include "update/http_client.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: update_fetch URL\n");
    return 64;
  }
  vantrel::platform::win32::WinsockTransport transport;
  vantrel::update::HttpClient client(transport);
  const auto reply = client.Get(argv[1]);
  if (!reply) {
    std::printf("failure\n");
    return 2;
  }
  std::printf("answer: [%s]\n", reply->c_str());
  return 0;
}
