// MemoryChannel: a ByteChannel over bytes in memory. The unit tests, the
// fuzz targets and the benchmarks bind units to it; the companion reads a
// file once and lets the record reader take its records from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "textio/byte_channel.h"

namespace prognoz {

class MemoryChannel final : public ByteChannel {
 public:
  enum class Mode : std::uint8_t {
    ReadWrite,   // writes replace and extend the bytes from the position
    ReadOnly,    // writes and cuts are denied
    Discarding,  // writes are counted, not kept
  };

  explicit MemoryChannel(std::string bytes = {}, Mode mode = Mode::ReadWrite);

  // From now on a read hands out at most 1, 2, ... `chunk` bytes in turn,
  // then 1 again, as a pipe or a slow device may; 0 hands out all asked for.
  void HandOutInChunks(std::size_t chunk);

  Status Read(char* data, std::size_t capacity, std::size_t& count) override;
  Status Write(const char* data, std::size_t size) override;
  Status Seek(std::int64_t offset) override;
  Status CutAt(std::int64_t offset) override;
  void Close() override { closed_ = true; }

  // The bytes as they stand.
  const std::string& Bytes() const { return bytes_; }
  // All bytes written, also those a discarding channel did not keep.
  std::int64_t BytesWritten() const { return bytesWritten_; }
  int Reads() const { return reads_; }
  int Writes() const { return writes_; }
  bool Closed() const { return closed_; }

 private:
  std::string bytes_;
  Mode mode_;
  std::size_t position_ = 0;  // the next byte to read or write
  std::size_t chunk_ = 0;     // the most bytes a read hands out; 0: no limit
  std::size_t turn_ = 1;      // with a chunk, the most the next read hands out
  std::int64_t bytesWritten_ = 0;
  int reads_ = 0;
  int writes_ = 0;
  bool closed_ = false;
};

}  // namespace prognoz
