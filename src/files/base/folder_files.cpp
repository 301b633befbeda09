#include "files/base/folder_files.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "files/base/line_tally.h"
#include "files/base/message_format.h"
#include "files/base/translation.h"
#include "input/readers.h"
#include "input/tables.h"
#include "platform/file_names.h"
#include "platform/system.h"
#include "textio/binding.h"
#include "textio/byte_channel.h"
#include "textio/system_failures.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// Bytes asked of the system at once past what prognoz reads.
constexpr std::size_t StreamBlockSize = std::size_t{64} * 1024;

// A file read through it keeps every byte it hands out, once, by its place
// in the file, so that what a reader took can be read again from memory;
// the reader may go back (over a run of pad bytes) and read on.
class KeepingChannel final : public ByteChannel {
 public:
  // The file and `kept` must outlive this.
  KeepingChannel(ByteChannel& file, std::string& kept)
      : file_(file), kept_(kept) {}

  Status Read(char* data, std::size_t capacity, std::size_t& count) override {
    Status read = file_.Read(data, capacity, count);
    if (!read.Ok()) {
      failure_ = ReadFailureOf(read);
      return read;
    }
    const std::size_t end = position_ + count;
    if (end > kept_.size()) {
      kept_.append(data + (kept_.size() - position_), end - kept_.size());
    }
    position_ = end;
    return read;
  }
  // An input is never written.
  Status Write(const char* /*data*/, std::size_t /*size*/) override {
    return Status(Fault::BadHandle);
  }
  Status Seek(std::int64_t offset) override {
    Status sought = file_.Seek(offset);
    if (sought.Ok()) position_ = static_cast<std::size_t>(offset);
    return sought;
  }
  Status CutAt(std::int64_t /*offset*/) override {
    return Status(Fault::BadHandle);
  }
  void Close() override {}

  // The failure of the first read that failed; None when none did.
  FailureNumber Failure() const { return failure_; }

 private:
  ByteChannel& file_;
  std::string& kept_;         // the bytes from the start to the furthest read
  std::size_t position_ = 0;  // of the next read, never past the kept bytes
  FailureNumber failure_ = FailureNumber::None;
};

InputOutcome TryRead(TextUnit& unit, DrawHistory& history) {
  return TryReadDrawHistory(unit, history);
}
InputOutcome TryRead(TextUnit& unit, ForecastSet& forecast) {
  return TryReadForecastSet(unit, forecast);
}
std::int32_t CountOf(const DrawHistory& history) { return history.drawCount; }
std::int32_t CountOf(const ForecastSet& forecast) {
  return forecast.combinationCount;
}

// Reads `channel` as prognoz reads its file of `Table`, and returns the
// records it takes when all goes well.
template <class Table>
int ReadRecords(ByteChannel& channel, const std::string& name) {
  const auto table = std::make_unique<Table>();
  TextUnit unit(UnitKind::File, name, channel, channel);
  const InputOutcome outcome = TryRead(unit, *table);
  return RecordsOfWholeRead(outcome, CountOf(*table));
}

// The lines of the whole file `channel` reads: `read` bytes and, from
// their end on, the rest as it streams past, the records counted from
// record `from` on. A failed read ends the count where it stands: prognoz
// never reads so far.
LineCounts CountToEnd(ByteChannel& channel, std::string_view read, int from) {
  LineTally tally(from);
  tally.Take(read);
  if (channel.Seek(static_cast<std::int64_t>(read.size())).Ok()) {
    char block[StreamBlockSize];
    for (;;) {
      std::size_t count = 0;
      if (!channel.Read(block, sizeof block, count).Ok() || count == 0) break;
      tally.Take(std::string_view(block, count));
    }
  }
  return tally.Finish();
}

}  // namespace

FolderFile InFolder(const std::string& folder, const char* fileName) {
  if (folder.empty()) return {fileName, fileName};
  const std::string path = NameOfPath(PathOfName(folder) / fileName);
  return {path, path};
}

Status CheckFolder(const std::string& folder) {
  if (folder.empty()) return {};
  switch (platform::KindOf(folder.c_str())) {
    case platform::FileKind::Folder:
      return {};
    case platform::FileKind::Missing:
      return FilesRefused(folder, Message("no such folder"));
    default:
      return FilesRefused(folder, Message("is not a folder"));
  }
}

InputFile ReadInputFile(const std::string& path, const std::string& name,
                        PrognozInput kind, ReadExtent extent) {
  InputFile file;
  file.name = name;
  file.kind = platform::KindOf(path.c_str());
  if (file.kind == platform::FileKind::Fifo ||
      file.kind == platform::FileKind::Device ||
      file.kind == platform::FileKind::Socket) {
    return file;
  }
  platform::Handle handle = platform::NoHandle;
  if (const Status opened = OpenForBinding(path.c_str(), handle);
      !opened.Ok()) {
    file.openFailure = OpenFailureOf(opened);
    return file;
  }
  SystemChannel channel(handle);
  KeepingChannel keeping(channel, file.bytes);
  const int read = kind == PrognozInput::History
                       ? ReadRecords<DrawHistory>(keeping, name)
                       : ReadRecords<ForecastSet>(keeping, name);
  if (keeping.Failure() != FailureNumber::None) {
    file.readFailure = keeping.Failure();
  } else if (extent == ReadExtent::ToEndCounted) {
    file.lines = CountToEnd(channel, file.bytes, read);
  }
  channel.Close();
  return file;
}

FolderInputs ReadFolderInputs(const FolderFile& history,
                              const FolderFile& forecast, ReadExtent extent) {
  return {
      ReadInputFile(history.path, history.name, PrognozInput::History, extent),
      ReadInputFile(forecast.path, forecast.name, PrognozInput::Forecast,
                    extent)};
}

Binding BindingOf(const std::string& path) {
  Binding binding;
  platform::Handle handle = platform::NoHandle;
  const Status opened = OpenForBinding(path.c_str(), handle, &binding.access);
  binding.failure = OpenFailureOf(opened);
  if (!opened.Ok()) return binding;
  platform::Close(handle);
  if (binding.access != platform::Access::ReadWrite) {
    binding.readWriteRefused = platform::OpenExisting(
        path.c_str(), platform::Access::ReadWrite, handle);
    if (binding.readWriteRefused.Ok()) platform::Close(handle);
  }
  return binding;
}

}  // namespace prognoz
