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

  Status Read(char* data, std::size_t capacity, std::size_t& count) override {
    count = 0;
    if (next_ == bytes_.size()) return platform::SystemFailure(systemError_);
    count = std::min(capacity, bytes_.size() - next_);
    std::memcpy(data, bytes_.data() + next_, count);
    next_ += count;
    return {};
  }
  Status Write(const char* /*data*/, std::size_t /*size*/) override {
    return Status(Fault::AccessDenied);
  }
  Status Seek(std::int64_t /*offset*/) override { return {}; }
  Status CutAt(std::int64_t /*offset*/) override { return {}; }
  void Close() override {}

 private:
  std::string bytes_;
  int systemError_;
  std::size_t next_ = 0;
};

}  // namespace prognoz::tests
