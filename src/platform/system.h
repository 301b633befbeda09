// The operating system underneath both programs: files and standard
// streams. One implementation per system (posix.cpp, win32.cpp), with what
// the two share in portable.cpp; nothing else touches the system directly.
// File names are UTF-8 text; Windows gets them as UTF-16, through the system's
// wide-character functions, so a name in any script opens in any code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/failure_number.h"

namespace prognoz::platform {

// A file descriptor, or a Windows handle.
using Handle = std::intptr_t;
inline constexpr Handle NoHandle = -1;

enum class Access { ReadWrite, ReadOnly, WriteOnly };

struct OpenResult {
  Handle handle = NoHandle;
  FailureNumber failure = FailureNumber::None;
  int systemError = 0;  // the system's code for the failure; 0 without one
};

struct ReadResult {
  std::size_t count = 0;  // 0 at the end of the file
  FailureNumber failure = FailureNumber::None;
  int systemError = 0;  // the system's code for the failure; 0 without one
};

// What a change to the file system came to: the failure number, and the
// system's own code for it (errno, GetLastError()), kept for messages that
// may come to name it; both 0 when all went well.
struct ChangeResult {
  FailureNumber failure = FailureNumber::None;
  int systemError = 0;
};

// Opens an existing file, never creating one, in binary mode. A folder is
// refused as access denied, on every system.
OpenResult OpenExisting(const char* name, Access access);

// Reads up to `capacity` bytes.
ReadResult Read(Handle handle, char* data, std::size_t capacity);

// Writes all `size` bytes, or reports why it could not.
FailureNumber Write(Handle handle, const char* data, std::size_t size);

// Writes all `size` bytes as they are, never turned for a terminal, or
// says why it could not, with the system's code.
ChangeResult WriteAll(Handle handle, const char* data, std::size_t size);

// Writes the UTF-8 text of the companion to a standard stream. A Windows
// console gets it as UTF-16 through its wide-character interface, so it
// shows whatever the console's code page; a character split between two
// calls is held back until the second completes it. Everywhere else, and
// whenever the stream is a file or a pipe, the bytes go out as they are.
ChangeResult WriteText(Handle handle, const char* data, std::size_t size);

// Moves the file position to `offset` from the start.
FailureNumber Seek(Handle handle, std::int64_t offset);

// Cuts a regular file at `offset` and moves its position there; other files
// (devices) are left as they stand.
FailureNumber CutAt(Handle handle, std::int64_t offset);

void Close(Handle handle);

// Closes a file opened for writing, and says whether its last writes were
// taken: some file systems report a failed write only here.
ChangeResult CloseWritten(Handle handle);

// Moves the file `from` to `to` in one step, replacing a file of that name.
ChangeResult MoveOver(const char* from, const char* to);

// Removes the file `name`.
ChangeResult Remove(const char* name);

// Whether the existing regular file `name` may be written over, and if not
// why: marked read-only (Windows: its read-only attribute; POSIX: no write
// permission for anyone, which binds the superuser here too, as the
// attribute binds an administrator), or its user may not write it.
enum class Protection { None, MarkedReadOnly, Denied };
struct ProtectionResult {
  Protection protection = Protection::None;
  int systemError = 0;  // the system's code for Denied; 0 otherwise
};
// None as well when there is no such file.
ProtectionResult ProtectionOf(const char* name);

// What stands at a name, links followed.
enum class FileKind {
  Missing,  // nothing, or a link to nothing
  Regular,
  Folder,
  Fifo,    // a named pipe
  Device,  // a character or block device: /dev/null, a terminal, a disk
  Socket,
  Unknown  // the system cannot tell (no access to the folder, say)
};
FileKind KindOf(const char* name);

// Which file a name or a handle stands for: two of them with one identity
// are one file, whatever links lead to it. POSIX: the device and the file
// number; Windows: the volume's serial number and the file index.
struct FileIdentity {
  bool known = false;  // false: nothing there, or the system cannot tell
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
};

// Whether both are known and the same file.
inline bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.volume == b.volume && a.file == b.file;
}

// The identity of the file `name` names, links followed.
FileIdentity IdentityOf(const char* name);
// The identity of the file `handle` has open.
FileIdentity IdentityOf(Handle handle);

// The size of the regular file `handle` has open; -1 for anything else (a
// pipe, a terminal, a device), whose size is known only once read.
std::int64_t RegularFileSize(Handle handle);

// `name` with every symbolic link at its end followed: the name of the file
// a link names, relative to the link's folder where the link is relative;
// `name` itself when it is no link. A link to nothing gives the name it
// points to, where a new file would be made.
std::string FinalName(const char* name);

// A new file for writing, of a name no other file has, beside `target` in
// its folder: ".NAME.XXXXXX", six characters chosen at random until a name
// is free. Until ForgetTemporary, SIGINT, SIGTERM and SIGHUP (Windows:
// Ctrl-C, Ctrl-Break, the console closed) remove it before the process
// ends with the signal's usual status. At most MaxTemporaryFiles at once.
struct TemporaryFile {
  Handle handle = NoHandle;
  FailureNumber failure = FailureNumber::None;
  int systemError = 0;  // the system's code for the failure; 0 without one
  std::string name;     // UTF-8, as the other functions take names
};
inline constexpr int MaxTemporaryFiles = 4;
TemporaryFile CreateTemporaryBeside(const char* target);

// The temporary file `name` has been moved into place or removed: a signal
// no longer removes it.
void ForgetTemporary(const char* name);

// Writes what the system holds of the file to its disk.
ChangeResult SyncFile(Handle handle);

// Gives the file `handle` has open the permissions of the file `target`
// (and its owner and group, where the process may give them), or, when
// there is none, those a new file gets: 0666 less the umask. Windows: the
// new file keeps the permissions of its folder, as every new file does.
ChangeResult TakePermissionsOf(Handle handle, const char* target);

// Writes to its disk the folder entry of `name`, after a move into it.
// Windows: done by MoveOver already.
void SyncFolderOf(const char* name);

// What a system's code for a failure comes to, for the few reasons that
// messages word themselves.
enum class ErrorKind {
  NoSuchFile,
  PermissionDenied,
  NoSpace,
  NameTooLong,
  IsFolder,
  OutOfMemory,
  ReadOnly,  // the file is marked read-only
  Other
};
ErrorKind KindOfError(int systemError);

// The system's own words for `systemError` (strerror, FormatMessage), as
// UTF-8 without a line end.
std::string SystemMessage(int systemError);

Handle StandardInput();
Handle StandardOutput();
Handle StandardError();

// Puts the standard streams into binary mode where the system has another.
void PrepareStandardStreams();

}  // namespace prognoz::platform
