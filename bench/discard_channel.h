// A ByteChannel that keeps nothing, so that benchmarks measure the writing
// of records and not a file system.
#pragma once

#include <cstddef>
#include <cstdint>

#include "textio/byte_channel.h"

namespace prognoz::bench {

class DiscardChannel final : public ByteChannel {
 public:
  platform::ReadResult Read(char* /*data*/, std::size_t /*capacity*/) override {
    return {};
  }
  FailureNumber Write(const char* data, std::size_t size) override {
    bytes_ += static_cast<std::int64_t>(size);
    // Touches the data, so that the writes cannot be optimised away.
    if (size > 0) last_ = data[size - 1];
    return FailureNumber::None;
  }
  FailureNumber Seek(std::int64_t /*offset*/) override {
    return FailureNumber::None;
  }
  FailureNumber CutAt(std::int64_t /*offset*/) override {
    return FailureNumber::None;
  }
  void Close() override {}

  // Bytes written so far.
  std::int64_t Bytes() const { return bytes_; }

 private:
  std::int64_t bytes_ = 0;  // bytes written so far
  char last_ = 0;           // the last byte written
};

}  // namespace prognoz::bench
