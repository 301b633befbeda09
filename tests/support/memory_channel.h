// A ByteChannel over a string, so that units read and write memory in tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "textio/byte_channel.h"

namespace prognoz::tests {

// Reads and writes share one position, as in a file. Each method leaves position_ at or before the
// end of bytes_, which keeps the subtractions in Read and Write from wrapping around.
class MemoryChannel final : public ByteChannel {
 public:
  explicit MemoryChannel(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  platform::ReadResult Read(char* data, std::size_t capacity) override {
    // At the end the count is 0 with no failure.
    const std::size_t count = std::min(capacity, bytes_.size() - position_);
    bytes_.copy(data, count, position_);
    position_ += count;
    ++reads_;
    return {count, FailureNumber::None};
  }
  FailureNumber Write(const char* data, std::size_t size) override {
    // Overwrites what lies ahead and appends the rest: 4 bytes written at position 3 of 5 replace
    // 2 and leave 7.
    bytes_.replace(position_, std::min(size, bytes_.size() - position_), data,
                   size);
    position_ += size;
    ++writes_;
    return FailureNumber::None;
  }
  FailureNumber Seek(std::int64_t offset) override {
    position_ = std::min(static_cast<std::size_t>(offset), bytes_.size());
    return FailureNumber::None;
  }
  FailureNumber CutAt(std::int64_t offset) override {
    // An offset past the end lengthens the string with zero bytes; either way the position moves
    // to the new end.
    bytes_.resize(static_cast<std::size_t>(offset));
    position_ = bytes_.size();
    return FailureNumber::None;
  }
  void Close() override { closed_ = true; }

  const std::string& Bytes() const { return bytes_; }
  int Reads() const { return reads_; }
  int Writes() const { return writes_; }
  bool Closed() const { return closed_; }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
  int reads_ = 0;
  int writes_ = 0;
  bool closed_ = false;
};

}  // namespace prognoz::tests
