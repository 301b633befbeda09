// The byte channels the companion writes its files through.
#pragma once

#include <string>
#include <string_view>

#include "textio/byte_channel.h"

namespace prognoz {

// A new temporary file beside the target, moved over the target only when
// everything was written: the target is either replaced whole or untouched.
class ReplacingFileChannel final : public ByteChannel {
 public:
  // Creates the temporary file in the folder of `target`, a UTF-8 name.
  explicit ReplacingFileChannel(std::string_view target);
  // Removes the temporary file unless it was moved into place.
  ~ReplacingFileChannel() override;
  ReplacingFileChannel(const ReplacingFileChannel&) = delete;
  ReplacingFileChannel& operator=(const ReplacingFileChannel&) = delete;

  // Whether the temporary file could be created.
  bool Opened() const { return file_ != platform::NoHandle; }

  platform::ReadResult Read(char* data, std::size_t capacity) override;
  FailureNumber Write(const char* data, std::size_t size) override;
  FailureNumber Seek(std::int64_t offset) override;
  FailureNumber CutAt(std::int64_t offset) override;
  void Close() override;

  // Closes the temporary file and moves it over the target. False when a
  // write or the move failed; the target is then untouched.
  bool Commit();

 private:
  std::string target_;  // UTF-8 names, as the platform takes them
  std::string temporary_;
  platform::Handle file_ = platform::NoHandle;  // open until closed
  bool created_ = false;      // the temporary file was made by this channel
  bool writeFailed_ = false;  // a write to the temporary file failed
  bool moved_ = false;        // the temporary file has become the target
};

// Standard output as it stands: never cut, so that a redirection that
// appends keeps what the file held, and never closed. Its text is UTF-8,
// shown as such on a Windows console (platform::WriteText).
class StandardOutputChannel final : public ByteChannel {
 public:
  platform::ReadResult Read(char* data, std::size_t capacity) override;
  FailureNumber Write(const char* data, std::size_t size) override;
  FailureNumber Seek(std::int64_t offset) override;
  FailureNumber CutAt(std::int64_t offset) override;
  void Close() override {}
};

}  // namespace prognoz
