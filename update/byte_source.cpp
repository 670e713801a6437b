/*
 * Plays a text held in memory as if it came in pieces over a connection.
 */
#include "update/byte_source.h"

#include <algorithm>
#include <cstring>

namespace vantrel::update {

// A step of 0 becomes 1, since Read would otherwise report the end at once.
MemorySource::MemorySource(std::string bytes, std::size_t step, bool fails_at_end)
    : bytes_(std::move(bytes)), step_(std::max<std::size_t>(step, 1)), fails_at_end_(fails_at_end) {}

long MemorySource::Read(char* buffer, std::size_t size) {
  // With a large enough buffer, 10 bytes at step 4 come as 4, 4 and 2.
  const std::size_t count = std::min({size, step_, bytes_.size() - position_});
  if (count == 0) return fails_at_end_ ? -1 : 0;
  std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  return static_cast<long>(count);
}

}  // namespace vantrel::update
