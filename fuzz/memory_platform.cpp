// The system calls of platform/system.h over memory, for the fuzz targets.
// It refuses what a system would refuse (a missing file, writing a file
// opened for reading, a full disk) and stops the fuzzer at once on a misuse
// that a system might let pass unnoticed: a handle used after it was closed
// or closed twice, or a standard stream closed.
#include "memory_platform.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "platform/file_names.h"
#include "platform/system.h"

namespace prognoz {
namespace {

struct MemoryFile {
  std::string name;   // empty once the file is removed
  std::string bytes;  // the first StoredBytes bytes of the file
  std::size_t size = 0;
  fuzzing::FileAccess access = fuzzing::FileAccess::ReadWrite;
  std::size_t writeLimit = 0;
};

struct OpenFile {
  MemoryFile* file = nullptr;
  std::size_t position = 0;
  bool writable = false;
  bool open = false;
};

// A report may grow far beyond what the targets look at; beyond this its
// bytes are counted, not kept.
constexpr std::size_t StoredBytes = std::size_t{1} << 20;
constexpr int MaxFiles = 4;
constexpr int MaxHandles = 32;
constexpr platform::Handle FirstFileHandle = 3;

// The codes of POSIX for the failures the memory files give.
constexpr int Missing = 2;        // ENOENT
constexpr int BadDescriptor = 9;  // EBADF
constexpr int Denied = 13;        // EACCES
constexpr int Invalid = 22;       // EINVAL
constexpr int TooManyOpen = 24;   // EMFILE
constexpr int NoRoom = 28;        // ENOSPC

struct MemorySystem {
  std::string_view input;  // standard input not read yet
  std::string output;
  std::string error;
  std::array<MemoryFile, MaxFiles> files;
  int fileCount = 0;
  std::array<OpenFile, MaxHandles> handles;
  int handleCount = 0;
};

MemorySystem& System() {
  static MemorySystem system;
  return system;
}

MemoryFile* Find(std::string_view name) {
  MemorySystem& system = System();
  if (name.empty()) return nullptr;
  for (int i = 0; i < system.fileCount; ++i) {
    if (system.files[i].name == name) return &system.files[i];
  }
  return nullptr;
}

// Whether a handle still open refers to `file`.
bool IsOpen(const MemoryFile& file) {
  const MemorySystem& system = System();
  return std::any_of(system.handles.begin(),
                     system.handles.begin() + system.handleCount,
                     [&file](const OpenFile& open) {
                       return open.open && open.file == &file;
                     });
}

// A handle for `file`, none when every handle is taken.
platform::Handle OpenHandle(MemoryFile& file, bool writable) {
  MemorySystem& system = System();
  if (system.handleCount == MaxHandles) return platform::NoHandle;
  system.handles[system.handleCount] = {&file, 0, writable, true};
  return FirstFileHandle + system.handleCount++;
}

OpenFile& FileOf(platform::Handle handle) {
  MemorySystem& system = System();
  const platform::Handle index = handle - FirstFileHandle;
  if (index < 0 || index >= system.handleCount || !system.handles[index].open) {
    __builtin_trap();  // a handle never opened, or used after its close
  }
  return system.handles[index];
}

void Append(std::string& stream, const char* data, std::size_t size) {
  stream.append(
      data, std::min(size, StoredBytes - std::min(StoredBytes, stream.size())));
}

}  // namespace

namespace fuzzing {

void ResetMemorySystem(std::string_view standardInput) {
  MemorySystem& system = System();
  system.input = standardInput;
  system.output.clear();
  system.error.clear();
  system.fileCount = 0;
  system.handleCount = 0;
}

void AddFile(std::string_view name, std::string_view bytes, FileAccess access,
             std::size_t writeLimit) {
  MemorySystem& system = System();
  if (system.fileCount == MaxFiles) __builtin_trap();
  MemoryFile& file = system.files[system.fileCount++];
  file.name.assign(name);
  file.bytes.assign(bytes.substr(0, StoredBytes));
  file.size = bytes.size();
  file.access = access;
  file.writeLimit = writeLimit;
}

std::string_view StandardOutputBytes() { return System().output; }
std::string_view StandardErrorBytes() { return System().error; }

std::string_view FileBytes(std::string_view name) {
  const MemoryFile* file = Find(name);
  return file == nullptr ? std::string_view() : std::string_view(file->bytes);
}

std::size_t FileSize(std::string_view name) {
  const MemoryFile* file = Find(name);
  return file == nullptr ? 0 : file->size;
}

int OpenFileHandles() {
  const MemorySystem& system = System();
  return static_cast<int>(std::count_if(
      system.handles.begin(), system.handles.begin() + system.handleCount,
      [](const OpenFile& file) { return file.open; }));
}

}  // namespace fuzzing

namespace platform {

// The memory files' failures have the codes of POSIX.
Status SystemFailure(int systemError) {
  switch (systemError) {
    case Missing:
      return Status(Fault::NotFound, systemError);
    case Denied:
      return Status(Fault::AccessDenied, systemError);
    case BadDescriptor:
      return Status(Fault::BadHandle, systemError);
    case TooManyOpen:
      return Status(Fault::TooManyFiles, systemError);
    case NoRoom:
      return Status(Fault::NoSpace, systemError);
    default:
      return Status(Fault::SystemOther, systemError);
  }
}

Status OpenExisting(const char* name, Access access, Handle& handle) {
  handle = NoHandle;
  MemoryFile* found = Find(name);
  if (found == nullptr) return SystemFailure(Missing);
  const bool writable = access != Access::ReadOnly;
  if (writable && found->access == fuzzing::FileAccess::ReadOnly) {
    return SystemFailure(Denied);
  }
  handle = OpenHandle(*found, writable);
  if (handle == NoHandle) return SystemFailure(TooManyOpen);
  return {};
}

Status Read(Handle handle, char* data, std::size_t capacity,
            std::size_t& count) {
  if (handle == StandardInput()) {
    // A line at a time, as a terminal gives it.
    std::string_view& input = System().input;
    const std::size_t lineEnd = input.find('\n');
    count = std::min(capacity, lineEnd == std::string_view::npos ? input.size()
                                                                 : lineEnd + 1);
    input.copy(data, count);
    input.remove_prefix(count);
    return {};
  }
  count = 0;
  if (handle == StandardOutput() || handle == StandardError()) {
    return SystemFailure(BadDescriptor);
  }
  OpenFile& open = FileOf(handle);
  const std::string& bytes = open.file->bytes;
  const std::size_t start = std::min(open.position, bytes.size());
  count = std::min(capacity, bytes.size() - start);
  bytes.copy(data, count, start);
  open.position = start + count;
  return {};
}

Status Write(Handle handle, const char* data, std::size_t size) {
  if (handle == StandardOutput()) {
    Append(System().output, data, size);
    return {};
  }
  if (handle == StandardError()) {
    Append(System().error, data, size);
    return {};
  }
  if (handle == StandardInput()) return SystemFailure(BadDescriptor);
  OpenFile& open = FileOf(handle);
  MemoryFile& file = *open.file;
  if (!open.writable) return SystemFailure(BadDescriptor);
  if (open.position + size > file.writeLimit) return SystemFailure(NoRoom);
  if (open.position < StoredBytes) {
    const std::size_t stored = std::min(size, StoredBytes - open.position);
    if (file.bytes.size() < open.position) file.bytes.resize(open.position);
    file.bytes.replace(open.position, stored, data, stored);
  }
  open.position += size;
  file.size = std::max(file.size, open.position);
  return {};
}

Status WriteAll(Handle handle, const char* data, std::size_t size) {
  return Write(handle, data, size);
}

Status WriteText(Handle handle, const char* data, std::size_t size) {
  return WriteAll(handle, data, size);
}

Status Seek(Handle handle, std::int64_t offset) {
  if (offset < 0) return SystemFailure(Invalid);
  FileOf(handle).position = static_cast<std::size_t>(offset);
  return {};
}

Status CutAt(Handle handle, std::int64_t offset) {
  OpenFile& open = FileOf(handle);
  if (!open.writable) return SystemFailure(BadDescriptor);
  if (offset < 0) return SystemFailure(Invalid);
  const auto at = static_cast<std::size_t>(offset);
  open.file->size = at;
  if (open.file->bytes.size() > at) open.file->bytes.resize(at);
  open.position = at;
  return {};
}

void Close(Handle handle) { FileOf(handle).open = false; }

// A new file takes the place of a removed one, or one more place; the
// system's codes are those of POSIX.
Status CreateTemporaryBeside(const char* target, TemporaryFile& created) {
  created = {};
  MemorySystem& system = System();
  std::string name;
  for (int count = 0; name.empty() || Find(name) != nullptr; ++count) {
    name = "." + std::string(target) + "." + std::to_string(count);
  }
  MemoryFile* file = nullptr;
  for (int i = 0; i < system.fileCount && file == nullptr; ++i) {
    if (system.files[i].name.empty() && !IsOpen(system.files[i])) {
      file = &system.files[i];
    }
  }
  if (file == nullptr && system.fileCount < MaxFiles) {
    file = &system.files[system.fileCount++];
  }
  if (file == nullptr) return SystemFailure(NoRoom);
  *file = {name,
           {},
           0,
           fuzzing::FileAccess::ReadWrite,
           std::numeric_limits<std::size_t>::max()};
  const Handle handle = OpenHandle(*file, true);
  if (handle == NoHandle) {
    file->name.clear();
    return SystemFailure(TooManyOpen);
  }
  created = {handle, name};
  return {};
}

// No signal ends a fuzz target's run.
void ForgetTemporary(const char* /*name*/) {}

Status CloseWritten(Handle handle) {
  Close(handle);
  return {};
}

Status MoveOver(const char* from, const char* to) {
  MemoryFile* moved = Find(from);
  if (moved == nullptr) return SystemFailure(Missing);
  if (MemoryFile* replaced = Find(to);
      replaced != nullptr && replaced != moved) {
    replaced->name.clear();
  }
  moved->name = to;
  return {};
}

Status Remove(const char* name) {
  MemoryFile* removed = Find(name);
  if (removed == nullptr) return SystemFailure(Missing);
  removed->name.clear();
  return {};
}

// Every memory file may be written over.
Status ProtectionOf(const char* /*name*/) { return {}; }

// Memory files have no folders, links or devices.
FileKind KindOf(const char* name) {
  return Find(name) != nullptr ? FileKind::Regular : FileKind::Missing;
}

Status FinalName(const char* name, std::string& final) {
  final = name;
  return {};
}

// A memory file's name is the whole of it.
std::string ComparedName(const char* name) { return name; }

namespace {

// A memory file is known by its place among the files.
FileIdentity IdentityOfFile(const MemoryFile* file) {
  if (file == nullptr) return {};
  return {true, 0,
          static_cast<std::uint64_t>(file - System().files.data()) + 1};
}

}  // namespace

FileIdentity IdentityOf(const char* name) { return IdentityOfFile(Find(name)); }

FileIdentity IdentityOf(Handle handle) {
  if (handle < FirstFileHandle) return {};
  return IdentityOfFile(FileOf(handle).file);
}

std::int64_t RegularFileSize(Handle handle) {
  if (handle < FirstFileHandle) return -1;
  return static_cast<std::int64_t>(FileOf(handle).file->size);
}

Status SyncFile(Handle /*handle*/) { return {}; }

Status TakePermissionsOf(Handle /*handle*/, const char* /*target*/) {
  return {};
}

void SyncFolderOf(const char* /*name*/) {}

std::string SystemMessage(int systemError) {
  return "error " + std::to_string(systemError);
}

Handle StandardInput() { return 0; }
Handle StandardOutput() { return 1; }
Handle StandardError() { return 2; }

void PrepareStandardStreams() {}

void FailWritesPastSizeLimit() {}

}  // namespace platform

// Memory files are named as POSIX files are.
std::filesystem::path PathOfName(std::string_view name) {
  return std::filesystem::path(std::string(name));
}

std::string NameOfPath(const std::filesystem::path& path) {
  return path.string();
}

}  // namespace prognoz
