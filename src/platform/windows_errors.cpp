#include "platform/windows_errors.h"

namespace prognoz::platform {
namespace {

// What a code says happened.
enum class Cause {
  Missing,      // no such file or folder on the way to it
  NameTooLong,  // the name is past what the system takes
  Denied,       // access refused: rights, attributes, locks, sharing
  WrongHandle,  // a handle without the right asked for: refused, unworded
  TooManyFiles,
  NoSpace,  // the disk or a quota is full, or the file would be too large
  OutOfMemory,
  Other
};

struct WindowsCode {
  std::uint32_t code;
  Cause cause;
};

// A row a code, by its value and its name in the system's headers.
constexpr WindowsCode WindowsCodes[] = {
    {2, Cause::Missing},        // ERROR_FILE_NOT_FOUND
    {3, Cause::Missing},        // ERROR_PATH_NOT_FOUND
    {4, Cause::TooManyFiles},   // ERROR_TOO_MANY_OPEN_FILES
    {5, Cause::Denied},         // ERROR_ACCESS_DENIED (a folder too)
    {6, Cause::WrongHandle},    // ERROR_INVALID_HANDLE
    {8, Cause::OutOfMemory},    // ERROR_NOT_ENOUGH_MEMORY
    {12, Cause::Denied},        // ERROR_INVALID_ACCESS
    {14, Cause::OutOfMemory},   // ERROR_OUTOFMEMORY
    {15, Cause::Missing},       // ERROR_INVALID_DRIVE
    {19, Cause::Denied},        // ERROR_WRITE_PROTECT
    {32, Cause::Denied},        // ERROR_SHARING_VIOLATION
    {33, Cause::Denied},        // ERROR_LOCK_VIOLATION
    {39, Cause::NoSpace},       // ERROR_HANDLE_DISK_FULL
    {53, Cause::Missing},       // ERROR_BAD_NETPATH
    {55, Cause::Missing},       // ERROR_DEV_NOT_EXIST
    {65, Cause::Denied},        // ERROR_NETWORK_ACCESS_DENIED
    {67, Cause::Missing},       // ERROR_BAD_NET_NAME
    {87, Cause::WrongHandle},   // ERROR_INVALID_PARAMETER, as EINVAL
    {112, Cause::NoSpace},      // ERROR_DISK_FULL
    {123, Cause::Missing},      // ERROR_INVALID_NAME
    {161, Cause::Missing},      // ERROR_BAD_PATHNAME
    {206, Cause::NameTooLong},  // ERROR_FILENAME_EXCED_RANGE
    {223, Cause::NoSpace},      // ERROR_FILE_TOO_LARGE
    {225, Cause::Denied},       // ERROR_VIRUS_INFECTED
    {267, Cause::Missing},      // ERROR_DIRECTORY: a part is no folder
    {303, Cause::Denied},       // ERROR_DELETE_PENDING
    {1224, Cause::Denied},      // ERROR_USER_MAPPED_FILE
    {1260, Cause::Denied},      // ERROR_ACCESS_DISABLED_BY_POLICY
    {1295, Cause::NoSpace},     // ERROR_DISK_QUOTA_EXCEEDED
    {1314, Cause::Denied},      // ERROR_PRIVILEGE_NOT_HELD
    {1816, Cause::NoSpace},     // ERROR_NOT_ENOUGH_QUOTA
    {1920, Cause::Denied},      // ERROR_CANT_ACCESS_FILE
    {1921, Cause::Missing},     // ERROR_CANT_RESOLVE_FILENAME: links loop
    {WindowsFileReadOnly, Cause::Denied},  // ERROR_FILE_READ_ONLY
};

Cause CauseOf(std::uint32_t code) {
  for (const WindowsCode& row : WindowsCodes) {
    if (row.code == code) return row.cause;
  }
  return Cause::Other;
}

}  // namespace

FailureNumber WindowsOpenFailure(std::uint32_t code) {
  switch (CauseOf(code)) {
    case Cause::Missing:
    case Cause::NameTooLong:
      return FailureNumber::FileNotFound;
    case Cause::Denied:
      return FailureNumber::AccessDenied;
    case Cause::TooManyFiles:
      return FailureNumber::TooManyFiles;
    case Cause::WrongHandle:
    case Cause::NoSpace:
    case Cause::OutOfMemory:
    case Cause::Other:
      break;
  }
  return FailureNumber::OpenRefused;
}

FailureNumber WindowsWriteFailure(std::uint32_t code) {
  switch (CauseOf(code)) {
    case Cause::Denied:
    case Cause::WrongHandle:
      return FailureNumber::WriteDenied;
    case Cause::Missing:
    case Cause::NameTooLong:
    case Cause::TooManyFiles:
    case Cause::NoSpace:
    case Cause::OutOfMemory:
    case Cause::Other:
      break;
  }
  return FailureNumber::DiskFull;
}

ErrorKind WindowsErrorKind(std::uint32_t code) {
  if (code == WindowsFileReadOnly) return ErrorKind::ReadOnly;
  switch (CauseOf(code)) {
    case Cause::Missing:
      return ErrorKind::NoSuchFile;
    case Cause::NameTooLong:
      return ErrorKind::NameTooLong;
    case Cause::Denied:
      return ErrorKind::PermissionDenied;
    case Cause::NoSpace:
      return ErrorKind::NoSpace;
    case Cause::OutOfMemory:
      return ErrorKind::OutOfMemory;
    case Cause::WrongHandle:
    case Cause::TooManyFiles:
    case Cause::Other:
      break;
  }
  return ErrorKind::Other;
}

}  // namespace prognoz::platform
