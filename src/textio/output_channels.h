// The byte channels the companion writes its files through.
#pragma once

#include <filesystem>
#include <string>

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

  // Closes the temporary file and moves it over the target. False when the
  // close or the move failed; the target is then untouched.
  bool Commit();

 private:
  std::string target_;
  std::string temporary_;
  platform::Handle file_ = platform::NoHandle;  // the temporary file, open
  bool created_ = false;      // the temporary file was made by this channel
  bool closeFailed_ = false;  // closing the temporary file failed
  bool moved_ = false;        // the temporary file has become the target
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

 private:
  SystemChannel output_;
};

}  // namespace prognoz
