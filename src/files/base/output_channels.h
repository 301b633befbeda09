// The byte channels the companion writes its files through.
#pragma once

#include <string>
#include <string_view>

#include "textio/byte_channel.h"

namespace prognoz {

// A new temporary file beside the target, moved over the target only when
// everything was written and is on the disk: the target is either replaced
// whole or untouched. A symbolic link at the target is followed: the file
// it names is replaced, beside it, and the link stays.
class ReplacingFileChannel final : public ByteChannel {
 public:
  // What went wrong first.
  enum class Step {
    None,
    Create,  // no temporary file could be made in the target's folder
    Write,   // a write, the sync or the close of the temporary file
    Move     // moving it over the target
  };

  // Creates the temporary file in the folder of the file `target`, a UTF-8
  // name, leads to; fails at Step::Create when its links lead round in a
  // loop.
  explicit ReplacingFileChannel(std::string_view target);
  // Removes the temporary file unless it was moved into place.
  ~ReplacingFileChannel() override;
  ReplacingFileChannel(const ReplacingFileChannel&) = delete;
  ReplacingFileChannel& operator=(const ReplacingFileChannel&) = delete;

  // Whether the temporary file could be created.
  bool Opened() const { return created_; }

  Status Read(char* data, std::size_t capacity, std::size_t& count) override;
  Status Write(const char* data, std::size_t size) override;
  Status Seek(std::int64_t offset) override;
  Status CutAt(std::int64_t offset) override;
  // Gives the file the target's permissions, puts what was written on the
  // disk with them and closes it, unless a write failed.
  void Close() override;

  // Closes the temporary file and moves it over the target. False when a
  // step failed; the target is then untouched.
  bool Commit();

  // The step that failed first and how it failed.
  Step FailedStep() const { return failedStep_; }
  const Status& Failure() const { return failure_; }

 private:
  void Fail(Step step, const Status& failure);

  std::string target_;  // the file replaced, links followed; UTF-8 names
  std::string temporary_;
  platform::Handle file_ = platform::NoHandle;  // open until closed
  bool created_ = false;  // the temporary file was made by this channel
  bool moved_ = false;    // the temporary file has become the target
  Step failedStep_ = Step::None;
  Status failure_;  // the first failure
};

// Standard output as it stands: never cut, so that a redirection that
// appends keeps what the file held, and never closed. Its text is UTF-8,
// shown as such on a Windows console (platform::WriteText).
class StandardOutputChannel final : public ByteChannel {
 public:
  Status Read(char* data, std::size_t capacity, std::size_t& count) override;
  Status Write(const char* data, std::size_t size) override;
  Status Seek(std::int64_t offset) override;
  Status CutAt(std::int64_t offset) override;
  void Close() override {}

  // The first write that failed; ok when none did.
  const Status& Failure() const { return failure_; }

 private:
  Status failure_;
};

}  // namespace prognoz
