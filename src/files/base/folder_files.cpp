#include "files/base/folder_files.h"

#include <filesystem>
#include <system_error>

#include "files/base/message_format.h"
#include "files/base/translation.h"
#include "platform/file_names.h"
#include "platform/system.h"
#include "textio/binding.h"
#include "textio/byte_channel.h"
#include "textio/text_format.h"

namespace prognoz {

FolderFile InFolder(const std::string& folder, const char* fileName) {
  if (folder.empty()) return {fileName, fileName};
  const std::string path = NameOfPath(PathOfName(folder) / fileName);
  return {path, path};
}

Outcome CheckFolder(const std::string& folder) {
  std::error_code ignored;
  if (folder.empty() ||
      std::filesystem::is_directory(PathOfName(folder), ignored))
    return {};
  return FilesFault(folder, Format(Tr("is not a folder"), {}));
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
  const platform::OpenResult opened = OpenForBinding(path.c_str());
  if (opened.failure != FailureNumber::None) {
    file.openFailure = opened.failure;
    return file;
  }
  SystemChannel channel(opened.handle);
  char block[FileBlockSize];
  for (;;) {
    const platform::ReadResult result = channel.Read(block, sizeof block);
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

FailureNumber BindingFailure(const std::string& path) {
  const platform::OpenResult opened = OpenForBinding(path.c_str());
  if (opened.failure == FailureNumber::None) platform::Close(opened.handle);
  return opened.failure;
}

}  // namespace prognoz
