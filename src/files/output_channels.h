// The byte channels the companion writes its files through. Both hold a
// write failure instead of returning it, so that the text unit never ends
// the process half-way: the caller asks afterwards and reports it in the
// companion's own words, with nothing left behind.
#pragma once

#include <cstdio>
#include <filesystem>

#include "textio/byte_channel.h"

namespace prognoz {

// A new temporary file beside the target, moved over the target only when
// everything was written: the target is either replaced whole or untouched.
class ReplacingFileChannel final : public ByteChannel {
 public:
  // Creates the temporary file in the target's folder.
  explicit ReplacingFileChannel(const std::filesystem::path& target);
  // Removes the temporary file unless it was moved into place.
  ~ReplacingFileChannel() override;
  ReplacingFileChannel(const ReplacingFileChannel&) = delete;
  ReplacingFileChannel& operator=(const ReplacingFileChannel&) = delete;

  // Whether the temporary file could be created.
  bool Opened() const { return created_; }

  platform::ReadResult Read(char* data, std::size_t capacity) override;
  FailureNumber Write(const char* data, std::size_t size) override;
  FailureNumber Seek(std::int64_t offset) override;
  FailureNumber CutAt(std::int64_t offset) override;
  void Close() override;

  // After Close: moves the temporary file over the target. False when a
  // write, the close or the move failed; the target is then untouched.
  bool Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  bool created_ = false;  // the temporary file was made by this channel
  bool failed_ = false;   // a write or the close failed
  bool moved_ = false;    // the temporary file has become the target
};

// Standard output as it stands: never cut, so that a redirection that
// appends keeps what the file held, and never closed.
class StandardOutputChannel final : public ByteChannel {
 public:
  StandardOutputChannel();

  platform::ReadResult Read(char* data, std::size_t capacity) override;
  FailureNumber Write(const char* data, std::size_t size) override;
  FailureNumber Seek(std::int64_t offset) override;
  FailureNumber CutAt(std::int64_t offset) override;
  void Close() override {}

  // The first write failure, None when all was written.
  FailureNumber Failure() const { return failure_; }

 private:
  SystemChannel output_;
  FailureNumber failure_ = FailureNumber::None;
};

}  // namespace prognoz
