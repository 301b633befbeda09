// A ByteChannel over bytes in memory that hands them out in chunks of a
// chosen size, for reading the same input once in whole blocks and once in
// short reads, as a pipe or a slow device gives them: what a reader makes
// of the bytes must not depend on how they arrive.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/byte_channel.h"

namespace prognoz::fuzzing {

class ChunkedChannel final : public ByteChannel {
 public:
  // `chunk` 0 hands out as much as each read asks for; otherwise reads
  // return at most 1, 2, ... chunk bytes in turn, then 1 again. The bytes
  // must outlive the channel.
  ChunkedChannel(std::string_view bytes, std::size_t chunk)
      : bytes_(bytes), chunk_(chunk) {}

  platform::ReadResult Read(char* data, std::size_t capacity) override {
    std::size_t count = std::min(capacity, bytes_.size() - position_);
    if (chunk_ != 0) {
      count = std::min(count, turn_);
      turn_ = turn_ % chunk_ + 1;
    }
    bytes_.copy(data, count, position_);
    position_ += count;
    return {count, FailureNumber::None};
  }
  // Output is counted, not kept: only the console's line ends go there.
  FailureNumber Write(const char* /*data*/, std::size_t size) override {
    written_ += size;
    return FailureNumber::None;
  }
  FailureNumber Seek(std::int64_t offset) override {
    position_ = std::min(static_cast<std::size_t>(offset), bytes_.size());
    return FailureNumber::None;
  }
  FailureNumber CutAt(std::int64_t /*offset*/) override {
    return FailureNumber::WriteDenied;
  }
  void Close() override {}

  // The bytes written so far.
  std::size_t Written() const { return written_; }

 private:
  std::string_view bytes_;
  std::size_t chunk_;
  std::size_t turn_ = 1;  // the most the next read hands out
  std::size_t position_ = 0;
  std::size_t written_ = 0;
};

}  // namespace prognoz::fuzzing
