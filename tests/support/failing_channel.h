// A byte channel whose reads fail, as a disk or a network file may: it
// hands out its bytes, then every read fails with the system's code given.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "textio/byte_channel.h"

namespace prognoz::tests {

class FailingReadChannel final : public ByteChannel {
 public:
  FailingReadChannel(std::string bytes, int systemError)
      : bytes_(std::move(bytes)), systemError_(systemError) {}

  platform::ReadResult Read(char* data, std::size_t capacity) override {
    if (next_ == bytes_.size()) {
      return {0, FailureNumber::ReadError, systemError_};
    }
    const std::size_t count = std::min(capacity, bytes_.size() - next_);
    std::memcpy(data, bytes_.data() + next_, count);
    next_ += count;
    return {count, FailureNumber::None, 0};
  }
  FailureNumber Write(const char* /*data*/, std::size_t /*size*/) override {
    return FailureNumber::WriteDenied;
  }
  FailureNumber Seek(std::int64_t /*offset*/) override {
    return FailureNumber::None;
  }
  FailureNumber CutAt(std::int64_t /*offset*/) override {
    return FailureNumber::None;
  }
  void Close() override {}

 private:
  std::string bytes_;
  int systemError_;
  std::size_t next_ = 0;
};

}  // namespace prognoz::tests
