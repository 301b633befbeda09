// Status: what a call came to, the one result type of the system calls
// (platform/system.h) and of the companion: all well, or the kind of
// failure, with the system's own code for it where the system gave one and
// the messages the companion shows for it. A status is never dropped
// unread: the compiler refuses a call whose status is ignored. prognoz
// turns the system's statuses into the failure numbers of its failure
// reports (textio/system_failures.h); the companion's front end turns a
// status into its exit status.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace prognoz {

// What went wrong, in the same terms on every system.
enum class Fault : std::uint8_t {
  None,  // all went well
  // What a system call met; each system file turns its codes into these.
  NotFound,        // no file or folder of the name
  BadName,         // a name that leads to no file: a loop of symbolic links
  NameTooLong,     // a name, or a part of one, longer than the system takes
  AccessDenied,    // the permissions, a lock or a share refuse it
  MarkedReadOnly,  // the file is marked read-only
  ReadOnlyDevice,  // the file system or the medium is read-only
  ProgramRunning,  // the file is a program being run
  TooManyFiles,    // the process or the system has too many files open
  BadHandle,       // a handle that cannot serve the call: not open for it,
                   // or a call the file does not take
  NoSpace,         // no space left on the device
  FileTooLarge,    // the file would pass the size limit of the process or
                   // of its file system
  IsFolder,        // a folder where a file is needed
  OutOfMemory,     // the system had no memory for the call
  SystemOther,     // any other failure: only the system's own words tell it
  // What the companion refused.
  FilesRefused,  // an input refused or found faulty, or a file not written
  CommandLine,   // the command line asks for what cannot be done
};

class [[nodiscard]] Status {
 public:
  // All went well.
  Status() = default;
  // A failure of `kind`; `systemError` is the system's code for it (errno,
  // GetLastError()), 0 where the system gave none.
  explicit Status(Fault kind, int systemError = 0)
      : kind_(kind), systemError_(systemError) {}

  // Whether all went well; the messages may still hold notes.
  bool Ok() const { return kind_ == Fault::None; }
  Fault Kind() const { return kind_; }
  // The system's code for the failure; 0 without one.
  int SystemError() const { return systemError_; }
  // The messages, in the order they are to be shown, each a line without
  // its end as the companion's MessageList makes it.
  const std::vector<std::string>& Messages() const { return messages_; }

  // Fails with `kind`, without a system's code, unless failed already.
  void Fail(Fault kind);
  // Adds `lines` after the messages.
  void AddMessages(const std::vector<std::string>& lines);
  // Takes the messages of `later` after these, and its failure when this
  // status is ok.
  void Add(const Status& later);

 private:
  Fault kind_ = Fault::None;
  int systemError_ = 0;
  std::vector<std::string> messages_;  // empty but for the companion's
};

}  // namespace prognoz
