#include "textio/output_channels.h"

#include <string>

namespace prognoz {
namespace {

// Temporary names tried beside a target before giving up.
constexpr int TemporaryNameTries = 100;

}  // namespace

ReplacingFileChannel::ReplacingFileChannel(const std::filesystem::path& target)
    : target_(target.string()) {
  const std::filesystem::path folder = target.parent_path();
  for (int attempt = 0;
       attempt < TemporaryNameTries && file_ == platform::NoHandle; ++attempt) {
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += std::to_string(attempt);
    name += ".tmp";
    temporary_ = (folder / name).string();
    // Never a file that is already there.
    file_ = platform::CreateNew(temporary_.c_str()).handle;
  }
  created_ = file_ != platform::NoHandle;
}

ReplacingFileChannel::~ReplacingFileChannel() {
  Close();
  if (created_ && !moved_) (void)platform::Remove(temporary_.c_str());
}

platform::ReadResult ReplacingFileChannel::Read(char* /*data*/,
                                                std::size_t /*capacity*/) {
  return {0, FailureNumber::None};
}

FailureNumber ReplacingFileChannel::Write(const char* data, std::size_t size) {
  if (file_ == platform::NoHandle) return FailureNumber::WriteDenied;
  return platform::Write(file_, data, size);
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
  if (platform::CloseWritten(file_).failure != FailureNumber::None) {
    closeFailed_ = true;
  }
  file_ = platform::NoHandle;
}

bool ReplacingFileChannel::Commit() {
  if (!created_) return false;
  Close();
  moved_ = !closeFailed_ &&
           platform::MoveOver(temporary_.c_str(), target_.c_str()).failure ==
               FailureNumber::None;
  return moved_;
}

StandardOutputChannel::StandardOutputChannel()
    : output_(platform::StandardOutput()) {}

platform::ReadResult StandardOutputChannel::Read(char* /*data*/,
                                                 std::size_t /*capacity*/) {
  return {0, FailureNumber::None};
}

FailureNumber StandardOutputChannel::Write(const char* data, std::size_t size) {
  return output_.Write(data, size);
}

FailureNumber StandardOutputChannel::Seek(std::int64_t /*offset*/) {
  return FailureNumber::None;
}
FailureNumber StandardOutputChannel::CutAt(std::int64_t /*offset*/) {
  return FailureNumber::None;
}

}  // namespace prognoz
