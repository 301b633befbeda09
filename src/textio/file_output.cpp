#include "textio/file_output.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "textio/file_names.h"
#include "textio/output_channels.h"
#include "textio/platform.h"
#include "textio/run_failure.h"

namespace prognoz {
namespace {

// Lets `write` put its records on `unit` and closes it. Returns the first
// write failure, None when everything was written.
FailureNumber WriteAndClose(const std::function<void(TextUnit&)>& write,
                            TextUnit& unit) {
  // Only a RunFailure is turned into a number here; an exception of another type passes through to
  // the caller.
  try {
    write(unit);
  } catch (const RunFailure& failure) {
    (void)unit.Close();
    // The failure that stopped the writing is the one reported, so the result of the Close above
    // is dropped.
    return failure.Number();
  }
  // Closing can fail too, so its result decides whether the write counts as complete.
  return unit.Close();
}

bool WriteToStandardOutput(const std::function<void(TextUnit&)>& write,
                           MessageList& messages) {
  platform::PrepareStandardStreams();
  StandardOutputChannel channel;
  TextUnit unit(UnitKind::File, StandardOutputName, channel, channel);
  const FailureNumber failure = WriteAndClose(write, unit);
  if (failure == FailureNumber::None) return true;
  messages.Add(StandardOutputName, 0, 0, std::string(FailureMessage(failure)));
  return false;
}

// Writes the file `path` through a temporary file beside it, which `write`
// fills and which replaces the target only when all went well. Returns
// false, with a message, when the file could not be written whole.
bool WriteReplacing(
    std::string_view path,
    const std::function<FailureNumber(ReplacingFileChannel&)>& write,
    MessageList& messages) {
  std::error_code error;
  if (std::filesystem::is_directory(PathOfName(path), error)) {
    messages.Add(path, 0, 0, "is a folder; name the file to write");
    return false;
  }
  ReplacingFileChannel channel(path);
  if (!channel.Opened()) {
    messages.Add(path, 0, 0, "cannot create a file in its folder");
    return false;
  }
  if (write(channel) == FailureNumber::None && channel.Commit()) return true;
  messages.Add(path, 0, 0, "could not be written; it is left as it was");
  return false;
}

}  // namespace

bool WriteOutputFile(std::string_view path,
                     const std::function<void(TextUnit&)>& write,
                     MessageList& messages) {
  if (path.empty()) return WriteToStandardOutput(write, messages);
  return WriteReplacing(
      path,
      [&](ReplacingFileChannel& channel) {
        TextUnit unit(UnitKind::File, path, channel, channel);
        return WriteAndClose(write, unit);
      },
      messages);
}

bool WriteWholeFile(std::string_view path, std::string_view bytes,
                    MessageList& messages) {
  return WriteReplacing(
      path,
      [&](ReplacingFileChannel& channel) {
        return channel.Write(bytes.data(), bytes.size());
      },
      messages);
}

}  // namespace prognoz
