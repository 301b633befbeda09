// A read-only channel over bytes in memory: the companion reads each file
// once and lets the record reader take the records from these bytes.
#pragma once

#include <algorithm>
#include <string_view>

#include "textio/byte_channel.h"

namespace prognoz {

class BytesChannel final : public ByteChannel {
 public:
  // The bytes must outlive the channel.
  explicit BytesChannel(std::string_view bytes) : bytes_(bytes) {}

  platform::ReadResult Read(char* data, std::size_t capacity) override {
    const std::size_t count = std::min(capacity, bytes_.size() - position_);
    bytes_.copy(data, count, position_);
    position_ += count;
    return {count, FailureNumber::None};
  }
  FailureNumber Write(const char* /*data*/, std::size_t /*size*/) override {
    return FailureNumber::WriteDenied;
  }
  FailureNumber Seek(std::int64_t offset) override {
    position_ = std::min(static_cast<std::size_t>(offset), bytes_.size());
    return FailureNumber::None;
  }
  FailureNumber CutAt(std::int64_t /*offset*/) override {
    return FailureNumber::WriteDenied;
  }
  void Close() override {}

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;  // the next byte to read
};

}  // namespace prognoz
