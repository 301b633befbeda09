/*
 * Carries output either to a new temporary file that later takes the target's place, or straight
 * to standard output. For a file, the constructor claims a temporary name, writes go to that file,
 * and Commit closes it and moves it over the target. Without a successful Commit the destructor
 * removes the temporary file, and the target is never opened here. Both channels only write: their
 * reads give zero bytes without a failure.
 */
#include "textio/output_channels.h"

#include <filesystem>
#include <string>

#include "textio/file_names.h"

namespace prognoz {
namespace {

// Temporary names tried beside a target before giving up.
constexpr int TemporaryNameTries = 100;

}  // namespace

ReplacingFileChannel::ReplacingFileChannel(std::string_view target)
    : target_(target) {
  const std::filesystem::path path = PathOfName(target);
  const std::filesystem::path folder = path.parent_path();
  const std::string fileName = NameOfPath(path.filename());
  // Any failure to create moves on to the next number, so a folder that takes no files costs all
  // the tries and leaves created_ false. For the target "a.txt" the first name is ".a.txt.0.tmp",
  // in the same folder.
  for (int attempt = 0; attempt < TemporaryNameTries && !created_; ++attempt) {
    std::string name = ".";
    name += fileName;
    name += '.';
    name += std::to_string(attempt);
    name += ".tmp";
    temporary_ = NameOfPath(folder / PathOfName(name));
    // Never a file that is already there.
    const platform::OpenResult created =
        platform::CreateNew(temporary_.c_str());
    file_ = created.handle;
    created_ = created.failure == FailureNumber::None;
  }
}

ReplacingFileChannel::~ReplacingFileChannel() {
  Close();
  // Without created_ the last name tried may be another's file, and after a move the name is no
  // longer ours; neither may be removed. The handle is closed first because some systems refuse to
  // remove an open file.
  if (created_ && !moved_) (void)platform::Remove(temporary_.c_str());
}

platform::ReadResult ReplacingFileChannel::Read(char* /*data*/,
                                                std::size_t /*capacity*/) {
  return {0, FailureNumber::None};
}

FailureNumber ReplacingFileChannel::Write(const char* data, std::size_t size) {
  if (file_ == platform::NoHandle) return FailureNumber::WriteDenied;
  const FailureNumber failure = platform::Write(file_, data, size);
  // Kept for good: a later write that succeeds does not make the file whole, and Commit must still
  // refuse it.
  if (failure != FailureNumber::None) writeFailed_ = true;
  return failure;
}

// The file is new and written once from its start: nothing to move or cut.
FailureNumber ReplacingFileChannel::Seek(std::int64_t /*offset*/) {
  return FailureNumber::None;
}
FailureNumber ReplacingFileChannel::CutAt(std::int64_t /*offset*/) {
  return FailureNumber::None;
}

void ReplacingFileChannel::Close() {
  if (file_ == platform::NoHandle) return;
  platform::Close(file_);
  file_ = platform::NoHandle;
}

bool ReplacingFileChannel::Commit() {
  if (!created_) return false;
  // The file must be closed before the move, as some systems do not rename an open one. Writes
  // after this point return WriteDenied.
  Close();
  moved_ = !writeFailed_ &&
           platform::MoveOver(temporary_.c_str(), target_.c_str()) ==
               FailureNumber::None;
  return moved_;
}

platform::ReadResult StandardOutputChannel::Read(char* /*data*/,
                                                 std::size_t /*capacity*/) {
  return {0, FailureNumber::None};
}

FailureNumber StandardOutputChannel::Write(const char* data, std::size_t size) {
  return platform::WriteText(platform::StandardOutput(), data, size);
}

FailureNumber StandardOutputChannel::Seek(std::int64_t /*offset*/) {
  return FailureNumber::None;
}
FailureNumber StandardOutputChannel::CutAt(std::int64_t /*offset*/) {
  return FailureNumber::None;
}

}  // namespace prognoz
