// ByteChannel: where a text unit's bytes come from and go to. The program
// binds system files and streams; tests bind memory. A channel says how a
// call failed as the system calls do (platform/status.h); the text unit
// turns that into the failure number of its report.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/status.h"
#include "platform/system.h"

namespace prognoz {

class ByteChannel {
 public:
  virtual ~ByteChannel() = default;
  // Reads up to `capacity` bytes; a `count` of 0 is the end of the input.
  virtual Status Read(char* data, std::size_t capacity, std::size_t& count) = 0;
  // Writes all bytes or says why not.
  virtual Status Write(const char* data, std::size_t size) = 0;
  // Moves the read and write position to `offset` from the start.
  virtual Status Seek(std::int64_t offset) = 0;
  // Cuts the channel at `offset` (a no-op where it cannot be cut).
  virtual Status CutAt(std::int64_t offset) = 0;
  virtual void Close() = 0;
};

// A file or standard stream of the operating system.
class SystemChannel final : public ByteChannel {
 public:
  // A channel that is `readOnly` refuses every write and cut as the system
  // refuses them on a file opened for reading only.
  explicit SystemChannel(platform::Handle handle, bool readOnly = false)
      : handle_(handle), readOnly_(readOnly) {}

  Status Read(char* data, std::size_t capacity, std::size_t& count) override {
    return platform::Read(handle_, data, capacity, count);
  }
  Status Write(const char* data, std::size_t size) override {
    if (readOnly_) return Status(Fault::AccessDenied);
    return platform::Write(handle_, data, size);
  }
  Status Seek(std::int64_t offset) override {
    return platform::Seek(handle_, offset);
  }
  Status CutAt(std::int64_t offset) override {
    if (readOnly_) return Status(Fault::AccessDenied);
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
