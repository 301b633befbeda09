/*
 * Opens a file by trying several kinds of access in turn, then either reads it whole into memory
 * or only reports how the opening failed.
 */
#include "files/folder_files.h"

#include "textio/byte_channel.h"
#include "textio/platform.h"
#include "textio/text_format.h"

namespace prognoz {
namespace {

// A file that refuses writing still opens at the second try. When all three fail, the failure
// returned is that of the last, write-only try.
platform::OpenResult OpenLikeBinding(const std::string& path) {
  platform::OpenResult opened;
  for (const platform::Access access :
       {platform::Access::ReadWrite, platform::Access::ReadOnly,
        platform::Access::WriteOnly}) {
    opened = platform::OpenExisting(path.c_str(), access);
    if (opened.failure == FailureNumber::None) break;
  }
  return opened;
}

}  // namespace

FileToCheck ReadFileToCheck(const std::string& path, const std::string& name) {
  FileToCheck file;
  file.name = name;
  const platform::OpenResult opened = OpenLikeBinding(path);
  if (opened.failure != FailureNumber::None) {
    file.openFailure = opened.failure;
    return file;
  }
  SystemChannel channel(opened.handle);
  char block[FileBlockSize];
  for (;;) {
    const platform::ReadResult result = channel.Read(block, sizeof block);
    // Bytes read before the failure stay in file.bytes, so readFailure has to be looked at too.
    if (result.failure != FailureNumber::None) {
      file.readFailure = result.failure;
      break;
    }
    if (result.count == 0) break;
    file.bytes.append(block, result.count);
  }
  channel.Close();
  return file;
}

// Closes what it opened, so only the failure number leaves here.
FailureNumber BindingFailure(const std::string& path) {
  const platform::OpenResult opened = OpenLikeBinding(path);
  if (opened.failure == FailureNumber::None) platform::Close(opened.handle);
  return opened.failure;
}

}  // namespace prognoz
