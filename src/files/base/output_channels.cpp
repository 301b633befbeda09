#include "files/base/output_channels.h"

#include <string>
#include <utility>

namespace prognoz {

ReplacingFileChannel::ReplacingFileChannel(std::string_view target) {
  if (const Status followed =
          platform::FinalName(std::string(target).c_str(), target_);
      !followed.Ok()) {
    Fail(Step::Create, followed);
    return;
  }
  platform::TemporaryFile created;
  if (const Status made =
          platform::CreateTemporaryBeside(target_.c_str(), created);
      !made.Ok()) {
    Fail(Step::Create, made);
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

void ReplacingFileChannel::Fail(Step step, const Status& failure) {
  if (failedStep_ != Step::None) return;
  failedStep_ = step;
  failure_ = failure;
}

Status ReplacingFileChannel::Read(char* /*data*/, std::size_t /*capacity*/,
                                  std::size_t& count) {
  count = 0;
  return {};
}

Status ReplacingFileChannel::Write(const char* data, std::size_t size) {
  if (file_ == platform::NoHandle) return Status(Fault::BadHandle);
  Status written = platform::WriteAll(file_, data, size);
  if (!written.Ok()) Fail(Step::Write, written);
  return written;
}

// The file is new and written once from its start: nothing to move or cut.
Status ReplacingFileChannel::Seek(std::int64_t /*offset*/) { return {}; }
Status ReplacingFileChannel::CutAt(std::int64_t /*offset*/) { return {}; }

void ReplacingFileChannel::Close() {
  if (file_ == platform::NoHandle) return;
  // After a power loss a file renamed before its bytes reached the disk can
  // be empty, and one whose permissions were given after the sync can have
  // those of a new file: the permissions go first, then the sync puts them
  // on the disk with the bytes.
  if (failedStep_ == Step::None) {
    if (Status taken = platform::TakePermissionsOf(file_, target_.c_str());
        !taken.Ok()) {
      Fail(Step::Write, taken);
    } else if (Status synced = platform::SyncFile(file_); !synced.Ok()) {
      Fail(Step::Write, synced);
    }
  }
  if (const Status closed = platform::CloseWritten(file_); !closed.Ok()) {
    Fail(Step::Write, closed);
  }
  file_ = platform::NoHandle;
}

bool ReplacingFileChannel::Commit() {
  if (!created_) return false;
  Close();
  if (failedStep_ != Step::None) return false;
  if (const Status moved =
          platform::MoveOver(temporary_.c_str(), target_.c_str());
      !moved.Ok()) {
    Fail(Step::Move, moved);
    return false;
  }
  moved_ = true;
  platform::ForgetTemporary(temporary_.c_str());
  platform::SyncFolderOf(target_.c_str());
  return true;
}

Status StandardOutputChannel::Read(char* /*data*/, std::size_t /*capacity*/,
                                   std::size_t& count) {
  count = 0;
  return {};
}

Status StandardOutputChannel::Write(const char* data, std::size_t size) {
  Status written = platform::WriteText(platform::StandardOutput(), data, size);
  if (!written.Ok() && failure_.Ok()) failure_ = written;
  return written;
}

Status StandardOutputChannel::Seek(std::int64_t /*offset*/) { return {}; }
Status StandardOutputChannel::CutAt(std::int64_t /*offset*/) { return {}; }

}  // namespace prognoz
