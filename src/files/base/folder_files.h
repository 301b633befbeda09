// The files of a folder as prognoz would find them there.
#pragma once

#include <string>

#include "files/base/input_files.h"
#include "files/base/refusal.h"

namespace prognoz {

// A file of a folder: its path, and its name in messages (the path as the
// user gave the folder, the bare name for the current folder).
struct FolderFile {
  std::string path;
  std::string name;
};

// The file `fileName` in `folder`, the current folder when it is empty.
FolderFile InFolder(const std::string& folder, const char* fileName);

// Refuses the files when `folder` is named but is no folder; sound for a
// folder and for the current one (empty).
Status CheckFolder(const std::string& folder);

// Opens `path` the way prognoz binds its files (read-write, else read-only,
// else write-only) and reads all of it; `name` is its name in messages. A
// FIFO, a device or a socket is neither opened nor read: prognoz would wait
// on it, or read it without end.
InputFile ReadInputFile(const std::string& path, const std::string& name);

// The failure prognoz would meet binding `path`, None when it would bind.
FailureNumber BindingFailure(const std::string& path);

}  // namespace prognoz
