// The operating system underneath both programs: files and standard
// streams. One implementation per system (posix.cpp, win32.cpp), with what
// the two share in portable.cpp; nothing else touches the system directly.
// File names are UTF-8 text; Windows gets them as UTF-16, through the system's
// wide-character functions, so a name in any script opens in any code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/status.h"

namespace prognoz::platform {

// A file descriptor, or a Windows handle.
using Handle = std::intptr_t;
inline constexpr Handle NoHandle = -1;

enum class Access { ReadWrite, ReadOnly, WriteOnly };

// Every call that can fail says how in its status: the kind of failure and
// the system's own code for it.

// The status of the system's failure code `systemError` (errno,
// GetLastError()), its kind by this system's table.
Status SystemFailure(int systemError);

// Opens an existing file, never creating one, in binary mode, into `handle`.
// A folder is refused as access denied, on every system.
Status OpenExisting(const char* name, Access access, Handle& handle);

// Reads up to `capacity` bytes; `count` is how many, 0 at the end of the
// file.
Status Read(Handle handle, char* data, std::size_t capacity,
            std::size_t& count);

// Writes all `size` bytes of prognoz, turned for a terminal where the
// terminal session asks for it (platform/terminal.h).
Status Write(Handle handle, const char* data, std::size_t size);

// Writes all `size` bytes as they are, never turned for a terminal.
Status WriteAll(Handle handle, const char* data, std::size_t size);

// Writes the UTF-8 text of the companion to a standard stream. A Windows
// console gets it as UTF-16 through its wide-character interface, so it
// shows whatever the console's code page; a character split between two
// calls is held back until the second completes it. Everywhere else, and
// whenever the stream is a file or a pipe, the bytes go out as they are.
Status WriteText(Handle handle, const char* data, std::size_t size);

// Moves the file position to `offset` from the start.
Status Seek(Handle handle, std::int64_t offset);

// Cuts a regular file at `offset` and moves its position there; other files
// (devices) are left as they stand.
Status CutAt(Handle handle, std::int64_t offset);

void Close(Handle handle);

// Closes a file opened for writing, and says whether its last writes were
// taken: some file systems report a failed write only here.
Status CloseWritten(Handle handle);

// Moves the file `from` to `to` in one step, replacing a file of that name.
Status MoveOver(const char* from, const char* to);

// Removes the file `name`.
Status Remove(const char* name);

// Whether the existing regular file `name` may be written over: ok when it
// may (or there is no such file); MarkedReadOnly, without a system's code,
// when it is marked read-only (Windows: its read-only attribute; POSIX: no
// write permission for anyone, which binds the superuser here too, as the
// attribute binds an administrator); the system's refusal when its user
// may not write it.
Status ProtectionOf(const char* name);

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

// `name` with every symbolic link at its end followed, into `final`: the
// name of the file a link names, relative to the link's folder where the
// link is relative; `name` itself when it is no link. A link to nothing
// gives the name it points to, where a new file would be made. BadName, and
// `name` itself, when the links lead round in a loop (or further than the
// system follows them).
Status FinalName(const char* name, std::string& final);

// What names are compared by to tell whether they name one file, even one
// that is not there yet: `name` with its links followed as FinalName follows
// them, made absolute and normal (no "." or "..", the links of its folders
// followed). Windows: also as the system takes the name, with the trailing
// dots and spaces of each part dropped, each short part that is there made
// long, and in capitals, since names there differ only beyond their case.
// Empty when the system cannot tell.
std::string ComparedName(const char* name);

// A new file for writing, of a name no other file has, beside `target` in
// its folder: ".NAME.XXXXXX", six characters chosen at random until a name
// is free. Until ForgetTemporary, SIGINT, SIGTERM and SIGHUP (Windows:
// Ctrl-C, Ctrl-Break, the console closed) remove it before the process
// ends with the signal's usual status. At most MaxTemporaryFiles at once.
struct TemporaryFile {
  Handle handle = NoHandle;
  std::string name;  // UTF-8, as the other functions take names
};
inline constexpr int MaxTemporaryFiles = 4;
Status CreateTemporaryBeside(const char* target, TemporaryFile& file);

// The temporary file `name` has been moved into place or removed: a signal
// no longer removes it.
void ForgetTemporary(const char* name);

// Writes what the system holds of the file to its disk.
Status SyncFile(Handle handle);

// Gives the file `handle` has open the permissions of the file `target`
// (and its owner and group, where the process may give them), or, when
// there is none, those a new file gets: 0666 less the umask. Windows: the
// new file keeps the permissions of its folder, as every new file does.
Status TakePermissionsOf(Handle handle, const char* target);

// Writes to its disk the folder entry of `name`, after a move into it.
// Windows: done by MoveOver already.
void SyncFolderOf(const char* name);

// The system's own words for `systemError` (strerror, FormatMessage), as
// UTF-8 without a line end.
std::string SystemMessage(int systemError);

Handle StandardInput();
Handle StandardOutput();
Handle StandardError();

// Puts the standard streams into binary mode where the system has another.
void PrepareStandardStreams();

// Makes a write past the process's limit on the size of a file fail with
// FileTooLarge, where the system would end the process (SIGXFSZ) and leave
// what it was writing: for the companion, which then keeps the old file.
// Windows fails such a write already.
void FailWritesPastSizeLimit();

}  // namespace prognoz::platform
