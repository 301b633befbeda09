#include "textio/file_output.h"

#include <string>

#include "textio/output_channels.h"
#include "textio/platform.h"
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

Outcome WriteToStandardOutput(const std::function<void(TextUnit&)>& write) {
  platform::PrepareStandardStreams();
  StandardOutputChannel channel;
  TextUnit unit(UnitKind::File, StandardOutputName, channel, channel);
  const FailureNumber failure = WriteAndClose(write, unit);
  if (failure == FailureNumber::None) return {};
  return FilesFault(StandardOutputName, FailureMessage(failure));
}

// Writes the file `path` through a temporary file beside it, which `write`
// fills and which replaces the target only when all went well.
Outcome WriteReplacing(
    std::string_view path,
    const std::function<FailureNumber(ReplacingFileChannel&)>& write) {
  if (platform::IsFolder(std::string(path).c_str())) {
    return FilesFault(path, "is a folder; name the file to write");
  }
  ReplacingFileChannel channel(path);
  if (!channel.Opened()) {
    return FilesFault(path, "cannot create a file in its folder");
  }
  if (write(channel) == FailureNumber::None && channel.Commit()) return {};
  return FilesFault(path, "could not be written; it is left as it was");
}

}  // namespace

Outcome WriteOutputFile(std::string_view path,
                        const std::function<void(TextUnit&)>& write) {
  if (path.empty()) return WriteToStandardOutput(write);
  return WriteReplacing(path, [&](ReplacingFileChannel& channel) {
    TextUnit unit(UnitKind::File, path, channel, channel);
    return WriteAndClose(write, unit);
  });
}

Outcome WriteWholeFile(std::string_view path, std::string_view bytes) {
  return WriteReplacing(path, [&](ReplacingFileChannel& channel) {
    return channel.Write(bytes.data(), bytes.size());
  });
}

}  // namespace prognoz
