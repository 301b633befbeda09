/*
 * Plays a file over a string. Reads, writes, seeks and cuts share one position, which stays at or
 * before the end of the bytes; Write depends on this, as replacing from beyond the end would
 * throw.
 */
#include "textio/memory_channel.h"

#include <algorithm>
#include <utility>

namespace prognoz {

MemoryChannel::MemoryChannel(std::string bytes, Mode mode)
    : bytes_(std::move(bytes)), mode_(mode) {}

void MemoryChannel::HandOutInChunks(std::size_t chunk) {
  chunk_ = chunk;
  turn_ = 1;
}

Status MemoryChannel::Read(char* data, std::size_t capacity,
                           std::size_t& count) {
  ++reads_;
  count =
      std::min(capacity, bytes_.size() - std::min(position_, bytes_.size()));
  if (chunk_ != 0) {
    count = std::min(count, turn_);
    // With a chunk of 3 the limits run 1, 2, 3, 1; the turn moves on even when fewer bytes were
    // left.
    turn_ = turn_ % chunk_ + 1;
  }
  bytes_.copy(data, count, position_);
  position_ += count;
  return {};
}

Status MemoryChannel::Write(const char* data, std::size_t size) {
  if (mode_ == Mode::ReadOnly) return Status(Fault::AccessDenied);
  ++writes_;
  bytesWritten_ += static_cast<std::int64_t>(size);
  if (mode_ == Mode::Discarding) return {};
  // Overwrites what lies ahead and appends the rest: 5 bytes written at position 8 of 10 replace 2
  // and leave 13.
  bytes_.replace(position_, std::min(size, bytes_.size() - position_), data,
                 size);
  position_ += size;
  return {};
}

Status MemoryChannel::Seek(std::int64_t offset) {
  position_ = std::min(static_cast<std::size_t>(offset), bytes_.size());
  return {};
}

Status MemoryChannel::CutAt(std::int64_t offset) {
  if (mode_ == Mode::ReadOnly) return Status(Fault::AccessDenied);
  if (mode_ == Mode::Discarding) return {};
  bytes_.resize(static_cast<std::size_t>(offset));
  position_ = bytes_.size();
  return {};
}

}  // namespace prognoz
