#include "files/base/file_output.h"

#include <string>

#include "files/base/message_format.h"
#include "files/base/output_channels.h"
#include "files/base/system_reason.h"
#include "files/base/translation.h"
#include "platform/system.h"
#include "textio/run_failure.h"

namespace prognoz {
namespace {

// Lets `write` put its records on `unit` and closes it. Returns the first
// write failure, None when everything was written.
FailureNumber WriteAndClose(const std::function<void(TextUnit&)>& write,
                            TextUnit& unit) {
  try {
    write(unit);
  } catch (const RunFailure& failure) {
    (void)unit.Close();
    return failure.Number();
  }
  return unit.Close();
}

Outcome WriteToStandardOutput(
    const std::function<FailureNumber(ByteChannel&)>& write) {
  platform::PrepareStandardStreams();
  StandardOutputChannel channel;
  if (write(channel) == FailureNumber::None) return {};
  return FilesFault(StandardOutputName,
                    Format(Tr("could not be written: %s"),
                           {ReasonOf(channel.SystemError())}));
}

// Why `kind` is never replaced; empty for a kind that is.
std::string NotReplaced(platform::FileKind kind) {
  switch (kind) {
    case platform::FileKind::Folder:
      return Format(Tr("is a folder; name the file to write"), {});
    case platform::FileKind::Fifo:
      return Format(Tr("is a FIFO, not a file to replace; '-' writes to "
                       "standard output"),
                    {});
    case platform::FileKind::Device:
      return Format(Tr("is a device, not a file to replace; '-' writes to "
                       "standard output"),
                    {});
    case platform::FileKind::Socket:
      return Format(Tr("is a socket, not a file to replace; '-' writes to "
                       "standard output"),
                    {});
    case platform::FileKind::Missing:
    case platform::FileKind::Regular:
    case platform::FileKind::Unknown:
      break;
  }
  return {};
}

// Why the file `final` may not be written over; empty when it may.
std::string Unwritable(const std::string& final) {
  const platform::ProtectionResult protection =
      platform::ProtectionOf(final.c_str());
  switch (protection.protection) {
    case platform::Protection::MarkedReadOnly:
      return Format(Tr("the file is read-only"), {});
    case platform::Protection::Denied:
      return ReasonOf(protection.systemError);
    case platform::Protection::None:
      break;
  }
  return {};
}

// Writes the file `path` through a temporary file beside the file it
// leads to, which `write` fills and which replaces it only when all went
// well.
Outcome WriteReplacing(
    std::string_view path,
    const std::function<FailureNumber(ByteChannel&)>& write) {
  const std::string final = platform::FinalName(std::string(path).c_str());
  if (const std::string refusal = NotReplaced(platform::KindOf(final.c_str()));
      !refusal.empty()) {
    return FilesFault(path, refusal);
  }
  // A file marked read-only, or one its user may not write, is kept: a
  // replacement would drop the mark and take what its user may not give.
  if (const std::string refusal = Unwritable(final); !refusal.empty()) {
    return FilesFault(
        path,
        Format(Tr("may not be written: %s; it is left as it was"), {refusal}));
  }
  ReplacingFileChannel channel(final);
  if (write(channel) == FailureNumber::None && channel.Commit()) return {};
  const std::string reason = ReasonOf(channel.SystemError());
  switch (channel.FailedStep()) {
    case ReplacingFileChannel::Step::Create:
      return FilesFault(
          path, Format(Tr("cannot create a file in its folder: %s"), {reason}));
    case ReplacingFileChannel::Step::Move:
      return FilesFault(
          path, Format(Tr("could not be replaced: %s; it is left as it was"),
                       {reason}));
    case ReplacingFileChannel::Step::None:
    case ReplacingFileChannel::Step::Write:
      break;
  }
  return FilesFault(
      path,
      Format(Tr("could not be written: %s; it is left as it was"), {reason}));
}

// Writes `path` by `write`, to standard output or replacing the file.
Outcome WriteTo(std::string_view path,
                const std::function<FailureNumber(ByteChannel&)>& write) {
  if (WritesToStandardOutput(path)) return WriteToStandardOutput(write);
  return WriteReplacing(path, write);
}

}  // namespace

bool WritesToStandardOutput(std::string_view path) {
  if (path.empty() || path == StandardStreamName) return true;
  return platform::SameFile(platform::IdentityOf(std::string(path).c_str()),
                            platform::IdentityOf(platform::StandardOutput()));
}

Outcome WriteOutputFile(std::string_view path,
                        const std::function<void(TextUnit&)>& write) {
  const std::string_view name =
      WritesToStandardOutput(path) ? StandardOutputName : path;
  return WriteTo(path, [&](ByteChannel& channel) {
    TextUnit unit(UnitKind::File, name, channel, channel);
    return WriteAndClose(write, unit);
  });
}

Outcome WriteWholeFile(std::string_view path, std::string_view bytes) {
  return WriteTo(path, [&](ByteChannel& channel) {
    const FailureNumber written = channel.Write(bytes.data(), bytes.size());
    channel.Close();
    return written;
  });
}

}  // namespace prognoz
