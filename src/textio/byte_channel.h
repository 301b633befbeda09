// ByteChannel: where a text unit's bytes come from and go to. The program
// binds system files and streams; tests bind memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/failure_number.h"
#include "platform/system.h"

namespace prognoz {

class ByteChannel {
 public:
  virtual ~ByteChannel() = default;
  // Reads up to `capacity` bytes; a count of 0 is the end of the input.
  virtual platform::ReadResult Read(char* data, std::size_t capacity) = 0;
  // Writes all bytes or reports why not.
  virtual FailureNumber Write(const char* data, std::size_t size) = 0;
  // Moves the read and write position to `offset` from the start.
  virtual FailureNumber Seek(std::int64_t offset) = 0;
  // Cuts the channel at `offset` (a no-op where it cannot be cut).
  virtual FailureNumber CutAt(std::int64_t offset) = 0;
  virtual void Close() = 0;
};

// A file or standard stream of the operating system.
class SystemChannel final : public ByteChannel {
 public:
  // A channel that is `readOnly` refuses every write and cut as the system
  // refuses them on a file opened for reading only.
  explicit SystemChannel(platform::Handle handle, bool readOnly = false)
      : handle_(handle), readOnly_(readOnly) {}

  platform::ReadResult Read(char* data, std::size_t capacity) override {
    return platform::Read(handle_, data, capacity);
  }
  FailureNumber Write(const char* data, std::size_t size) override {
    if (readOnly_) return FailureNumber::WriteDenied;
    return platform::Write(handle_, data, size);
  }
  FailureNumber Seek(std::int64_t offset) override {
    return platform::Seek(handle_, offset);
  }
  FailureNumber CutAt(std::int64_t offset) override {
    if (readOnly_) return FailureNumber::WriteDenied;
    return platform::CutAt(handle_, offset);
  }
  void Close() override { platform::Close(handle_); }

  // The system's handle the channel reads and writes.
  platform::Handle Handle() const { return handle_; }

 private:
  platform::Handle handle_;  // owned for files, borrowed for standard streams
  bool readOnly_;            // writes and cuts refused
};

}  // namespace prognoz
