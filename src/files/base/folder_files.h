// The files of a folder as prognoz would find them there.
#pragma once

#include <string>

#include "files/base/input_files.h"
#include "files/base/refusal.h"
#include "platform/system.h"
#include "textio/io_failure.h"

namespace prognoz {

// A file of a folder: its path, and its name in messages (the path as the
// user gave the folder, the bare name for the current folder).
struct FolderFile {
  std::string path;
  std::string name;
};

// The file `fileName` in `folder`, the current folder when it is empty.
FolderFile InFolder(const std::string& folder, const char* fileName);

// Refuses the files when `folder` is named but is not there, or is no
// folder; sound for a folder and for the current one (empty).
Status CheckFolder(const std::string& folder);

// Which of prognoz's inputs a file is: how far prognoz reads it.
enum class PrognozInput { History, Forecast };

// How far a file is read: as far as prognoz reads it, or to its end, the
// lines after those counted as they stream past, never held.
enum class ReadExtent { AsPrognoz, ToEndCounted };

// Opens `path` the way prognoz binds its files (read-write, else read-only,
// else write-only) and reads what prognoz reads of it as the file of
// `kind`, holding those bytes, then, as `extent` says, the rest; `name` is
// its name in messages. A FIFO, a device or a socket is neither opened nor
// read: prognoz would wait on it, or read it without end.
InputFile ReadInputFile(const std::string& path, const std::string& name,
                        PrognozInput kind, ReadExtent extent);

// Tyraji.txt and Prognoz.txt of a folder, as ReadInputFile reads them.
struct FolderInputs {
  InputFile history;
  InputFile forecast;
};
FolderInputs ReadFolderInputs(const FolderFile& history,
                              const FolderFile& forecast, ReadExtent extent);

// How prognoz would bind the existing file `path`.
struct Binding {
  FailureNumber failure = FailureNumber::None;  // None when it would bind
  // The access it would get, when it would bind.
  platform::Access access = platform::Access::ReadWrite;
  // Why it could not have the file for reading and writing, when it could
  // not.
  Status readWriteRefused;
};
Binding BindingOf(const std::string& path);

}  // namespace prognoz
