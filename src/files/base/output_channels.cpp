#include "files/base/output_channels.h"

#include <string>
#include <utility>

namespace prognoz {

ReplacingFileChannel::ReplacingFileChannel(std::string_view target)
    : target_(platform::FinalName(std::string(target).c_str())) {
  platform::TemporaryFile created =
      platform::CreateTemporaryBeside(target_.c_str());
  if (created.failure != FailureNumber::None) {
    Fail(Step::Create, created.systemError);
    return;
  }
  file_ = created.handle;
  temporary_ = std::move(created.name);
  created_ = true;
}

ReplacingFileChannel::~ReplacingFileChannel() {
  if (file_ != platform::NoHandle) {
    (void)platform::CloseWritten(file_);
    file_ = platform::NoHandle;
  }
  if (created_ && !moved_) {
    (void)platform::Remove(temporary_.c_str());
    platform::ForgetTemporary(temporary_.c_str());
  }
}

void ReplacingFileChannel::Fail(Step step, int systemError) {
  if (failedStep_ != Step::None) return;
  failedStep_ = step;
  systemError_ = systemError;
}

platform::ReadResult ReplacingFileChannel::Read(char* /*data*/,
                                                std::size_t /*capacity*/) {
  return {0, FailureNumber::None, 0};
}

FailureNumber ReplacingFileChannel::Write(const char* data, std::size_t size) {
  if (file_ == platform::NoHandle) return FailureNumber::WriteDenied;
  const platform::ChangeResult written = platform::WriteAll(file_, data, size);
  if (written.failure != FailureNumber::None) {
    Fail(Step::Write, written.systemError);
  }
  return written.failure;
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
  // After a power loss a file renamed before its bytes reached the disk can
  // be empty: the bytes go first.
  if (failedStep_ == Step::None) {
    for (const platform::ChangeResult& step :
         {platform::SyncFile(file_),
          platform::TakePermissionsOf(file_, target_.c_str())}) {
      if (step.failure != FailureNumber::None) {
        Fail(Step::Write, step.systemError);
        break;
      }
    }
  }
  const platform::ChangeResult closed = platform::CloseWritten(file_);
  if (closed.failure != FailureNumber::None) {
    Fail(Step::Write, closed.systemError);
  }
  file_ = platform::NoHandle;
}

bool ReplacingFileChannel::Commit() {
  if (!created_) return false;
  Close();
  if (failedStep_ != Step::None) return false;
  const platform::ChangeResult moved =
      platform::MoveOver(temporary_.c_str(), target_.c_str());
  if (moved.failure != FailureNumber::None) {
    Fail(Step::Move, moved.systemError);
    return false;
  }
  moved_ = true;
  platform::ForgetTemporary(temporary_.c_str());
  platform::SyncFolderOf(target_.c_str());
  return true;
}

platform::ReadResult StandardOutputChannel::Read(char* /*data*/,
                                                 std::size_t /*capacity*/) {
  return {0, FailureNumber::None, 0};
}

FailureNumber StandardOutputChannel::Write(const char* data, std::size_t size) {
  const platform::ChangeResult written =
      platform::WriteText(platform::StandardOutput(), data, size);
  if (written.failure != FailureNumber::None && systemError_ == 0) {
    systemError_ = written.systemError;
  }
  return written.failure;
}

FailureNumber StandardOutputChannel::Seek(std::int64_t /*offset*/) {
  return FailureNumber::None;
}
FailureNumber StandardOutputChannel::CutAt(std::int64_t /*offset*/) {
  return FailureNumber::None;
}

}  // namespace prognoz
