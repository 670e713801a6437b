#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::update {

// Where the bytes of a reply come from: a connection, or memory in tests and the fuzzer.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `buffer`: the count (> 0), 0 when the peer closed the connection, or
  // -1 when the connection failed (reset, time limit).
  virtual long Read(char* buffer, std::size_t size) = 0;
};

// Hands out a fixed text in pieces of at most `step` bytes, then reports a close, or a failure
// when `fails_at_end` is set.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes, std::size_t step = 4096, bool fails_at_end = false);
  long Read(char* buffer, std::size_t size) override;

 private:
  std::string bytes_;
  std::size_t step_;
  bool fails_at_end_;
  std::size_t position_ = 0;
};

}  // namespace vantrel::update
