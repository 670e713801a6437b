// libFuzzer target for the reply reader. The first byte picks how the stream is split into reads
// and the cap, so a small input reaches the cap as well as every split of a line or chunk.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "update/reply_reader.h"

using vantrel::update::MemorySource;
using vantrel::update::ReplyHead;
using vantrel::update::ReplyReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t step = (data[0] & 0x0f) + 1;
  const std::size_t cap = (data[0] & 0x80) ? vantrel::update::kReplyCap : 16 + (data[0] >> 4) * 16;
  MemorySource source(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), step, (data[0] & 0x10) != 0);
  ReplyReader reader(source, cap);
  std::optional<ReplyHead> head = reader.ReadHead();
  if (head) {
    const auto body = reader.ReadBody(*head);
    if (body && body->size() > cap) std::abort();
  }
  if (reader.Consumed() > cap) std::abort();
  return 0;
}
