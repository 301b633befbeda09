#include "files/base/file_output.h"

#include <string>

#include "files/base/output_channels.h"
#include "files/base/refusal.h"
#include "files/base/system_reason.h"
#include "files/base/translation.h"
#include "platform/system.h"
#include "textio/run_failure.h"

namespace prognoz {
namespace {

// Lets `write` put its records on `unit` and closes it. Whether
// everything was written: the unit's writes raise their failures as
// prognoz's do, and this is where they end; the channel keeps the
// system's failure for the message.
bool WriteAndClose(const std::function<void(TextUnit&)>& write,
                   TextUnit& unit) {
  try {
    write(unit);
  } catch (const RunFailure&) {
    (void)unit.Close();
    return false;
  }
  return unit.Close() == FailureNumber::None;
}

Status WriteToStandardOutput(const std::function<bool(ByteChannel&)>& write) {
  platform::PrepareStandardStreams();
  StandardOutputChannel channel;
  if (write(channel)) return {};
  return FilesRefused(
      MarkedMessage(StandardOutputName),
      Message("could not be written: %s", ReasonOf(channel.Failure())));
}

// Why `kind` is never replaced; empty for a kind that is.
std::string NotReplaced(platform::FileKind kind) {
  switch (kind) {
    case platform::FileKind::Folder:
      return Message("is a folder; name the file to write");
    case platform::FileKind::Fifo:
      return Message(
          "is a FIFO, not a file to replace; '-' writes to "
          "standard output");
    case platform::FileKind::Device:
      return Message(
          "is a device, not a file to replace; '-' writes to "
          "standard output");
    case platform::FileKind::Socket:
      return Message(
          "is a socket, not a file to replace; '-' writes to "
          "standard output");
    case platform::FileKind::Missing:
    case platform::FileKind::Regular:
    case platform::FileKind::Unknown:
      break;
  }
  return {};
}

// Writes the file `path` through a temporary file beside the file it
// leads to, which `write` fills and which replaces it only when all went
// well.
Status WriteReplacing(std::string_view path,
                      const std::function<bool(ByteChannel&)>& write) {
  std::string final;
  // Links that lead round in a loop name no file: the link is kept, never
  // replaced by a file of its own name.
  if (const Status followed =
          platform::FinalName(std::string(path).c_str(), final);
      !followed.Ok()) {
    return FilesRefused(
        path, Message("could not be written: %s; it is left as it was",
                      ReasonOf(followed)));
  }
  if (const std::string refusal = NotReplaced(platform::KindOf(final.c_str()));
      !refusal.empty()) {
    return FilesRefused(path, refusal);
  }
  // A file marked read-only, or one its user may not write, is kept: a
  // replacement would drop the mark and take what its user may not give.
  if (const Status protection = platform::ProtectionOf(final.c_str());
      !protection.Ok()) {
    return FilesRefused(path,
                        Message("may not be written: %s; it is left as it was",
                                ReasonOf(protection)));
  }
  ReplacingFileChannel channel(final);
  if (write(channel) && channel.Commit()) return {};
  const std::string reason = ReasonOf(channel.Failure());
  switch (channel.FailedStep()) {
    case ReplacingFileChannel::Step::Create:
      return FilesRefused(
          path, Message("cannot create a file in its folder: %s", reason));
    case ReplacingFileChannel::Step::Move:
      return FilesRefused(
          path,
          Message("could not be replaced: %s; it is left as it was", reason));
    case ReplacingFileChannel::Step::None:
    case ReplacingFileChannel::Step::Write:
      break;
  }
  return FilesRefused(
      path, Message("could not be written: %s; it is left as it was", reason));
}

// Writes `path` by `write`, to standard output or replacing the file.
Status WriteTo(std::string_view path,
               const std::function<bool(ByteChannel&)>& write) {
  if (WritesToStandardOutput(path)) return WriteToStandardOutput(write);
  return WriteReplacing(path, write);
}

}  // namespace

bool WritesToStandardOutput(std::string_view path) {
  if (path.empty() || path == StandardStreamName) return true;
  return platform::SameFile(platform::IdentityOf(std::string(path).c_str()),
                            platform::IdentityOf(platform::StandardOutput()));
}

Status WriteOutputFile(std::string_view path,
                       const std::function<void(TextUnit&)>& write) {
  const std::string name = WritesToStandardOutput(path)
                               ? MarkedMessage(StandardOutputName)
                               : std::string(path);
  return WriteTo(path, [&](ByteChannel& channel) {
    TextUnit unit(UnitKind::File, name, channel, channel);
    return WriteAndClose(write, unit);
  });
}

Status WriteWholeFile(std::string_view path, std::string_view bytes) {
  return WriteTo(path, [&](ByteChannel& channel) {
    const Status written = channel.Write(bytes.data(), bytes.size());
    channel.Close();
    return written.Ok();
  });
}

}  // namespace prognoz
