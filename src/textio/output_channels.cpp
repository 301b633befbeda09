#include "textio/output_channels.h"

#include <string>
#include <system_error>

namespace prognoz {
namespace {

// Temporary names tried beside a target before giving up.
constexpr int TemporaryNameTries = 100;

}  // namespace

ReplacingFileChannel::ReplacingFileChannel(const std::filesystem::path& target)
    : target_(target) {
  const std::filesystem::path folder = target.parent_path();
  for (int attempt = 0; attempt < TemporaryNameTries && file_ == nullptr;
       ++attempt) {
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += std::to_string(attempt);
    name += ".tmp";
    temporary_ = folder / name;
    // "x": never reuse a file that is already there.
    file_ = std::fopen(temporary_.string().c_str(), "wbx");
  }
  created_ = file_ != nullptr;
}

ReplacingFileChannel::~ReplacingFileChannel() {
  Close();
  if (created_ && !moved_) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }
}

platform::ReadResult ReplacingFileChannel::Read(char* /*data*/,
                                                std::size_t /*capacity*/) {
  return {0, FailureNumber::None};
}

FailureNumber ReplacingFileChannel::Write(const char* data, std::size_t size) {
  if (file_ == nullptr) return FailureNumber::WriteDenied;
  if (std::fwrite(data, 1, size, file_) != size) return FailureNumber::DiskFull;
  return FailureNumber::None;
}

// The file is new and written once from its start: nothing to move or cut.
FailureNumber ReplacingFileChannel::Seek(std::int64_t /*offset*/) {
  return FailureNumber::None;
}
FailureNumber ReplacingFileChannel::CutAt(std::int64_t /*offset*/) {
  return FailureNumber::None;
}

void ReplacingFileChannel::Close() {
  if (file_ == nullptr) return;
  if (std::fclose(file_) != 0) closeFailed_ = true;
  file_ = nullptr;
}

bool ReplacingFileChannel::Commit() {
  if (!created_) return false;
  Close();
  std::error_code error;
  if (!closeFailed_) std::filesystem::rename(temporary_, target_, error);
  moved_ = !closeFailed_ && !error;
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
