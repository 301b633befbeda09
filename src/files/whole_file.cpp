/*
 * Writes bytes through a ReplacingFileChannel, so the target is replaced by Commit and not by
 * Write.
 */
#include "files/whole_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "files/output_channels.h"

namespace prognoz {

bool WriteWholeFile(std::string_view path, std::string_view bytes,
                    MessageList& messages) {
  const std::filesystem::path target{std::string(path)};
  std::error_code error;
  if (std::filesystem::is_directory(target, error)) {
    messages.Add(path, 0, 0, "is a folder; name the file to write");
    return false;
  }
  ReplacingFileChannel channel(target);
  if (!channel.Opened()) {
    messages.Add(path, 0, 0, "cannot create a file in its folder");
    return false;
  }
  // Commit runs only after a Write without failure, because of the short circuit; a failed Write
  // therefore leaves the old file in place.
  if (channel.Write(bytes.data(), bytes.size()) == FailureNumber::None &&
      channel.Commit()) {
    return true;
  }
  messages.Add(path, 0, 0, "could not be written; it is left as it was");
  return false;
}

}  // namespace prognoz
