#include "files/base/folder_files.h"

#include <filesystem>
#include <system_error>

#include "files/base/message_format.h"
#include "files/base/translation.h"
#include "platform/file_names.h"
#include "platform/system.h"
#include "textio/binding.h"
#include "textio/byte_channel.h"
#include "textio/system_failures.h"
#include "textio/text_format.h"

namespace prognoz {

FolderFile InFolder(const std::string& folder, const char* fileName) {
  if (folder.empty()) return {fileName, fileName};
  const std::string path = NameOfPath(PathOfName(folder) / fileName);
  return {path, path};
}

Status CheckFolder(const std::string& folder) {
  std::error_code ignored;
  if (folder.empty() ||
      std::filesystem::is_directory(PathOfName(folder), ignored))
    return {};
  return FilesRefused(folder, Message("is not a folder"));
}

InputFile ReadInputFile(const std::string& path, const std::string& name) {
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
  char block[FileBlockSize];
  for (;;) {
    std::size_t count = 0;
    if (const Status read = channel.Read(block, sizeof block, count);
        !read.Ok()) {
      file.readFailure = ReadFailureOf(read);
      break;
    }
    if (count == 0) break;
    file.bytes.append(block, count);
  }
  channel.Close();
  return file;
}

FailureNumber BindingFailure(const std::string& path) {
  platform::Handle handle = platform::NoHandle;
  const Status opened = OpenForBinding(path.c_str(), handle);
  if (opened.Ok()) platform::Close(handle);
  return OpenFailureOf(opened);
}

}  // namespace prognoz
