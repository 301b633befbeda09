#include "platform/windows_errors.h"

namespace prognoz::platform {
namespace {

struct WindowsCode {
  std::uint32_t code;
  Fault fault;
};

// A row a code, by its value and its name in the system's headers.
constexpr WindowsCode WindowsCodes[] = {
    {2, Fault::NotFound},         // ERROR_FILE_NOT_FOUND
    {3, Fault::NotFound},         // ERROR_PATH_NOT_FOUND
    {4, Fault::TooManyFiles},     // ERROR_TOO_MANY_OPEN_FILES
    {5, Fault::AccessDenied},     // ERROR_ACCESS_DENIED (a folder too)
    {6, Fault::BadHandle},        // ERROR_INVALID_HANDLE
    {8, Fault::OutOfMemory},      // ERROR_NOT_ENOUGH_MEMORY
    {12, Fault::AccessDenied},    // ERROR_INVALID_ACCESS
    {14, Fault::OutOfMemory},     // ERROR_OUTOFMEMORY
    {15, Fault::NotFound},        // ERROR_INVALID_DRIVE
    {19, Fault::AccessDenied},    // ERROR_WRITE_PROTECT
    {32, Fault::AccessDenied},    // ERROR_SHARING_VIOLATION
    {33, Fault::AccessDenied},    // ERROR_LOCK_VIOLATION
    {39, Fault::NoSpace},         // ERROR_HANDLE_DISK_FULL
    {53, Fault::NotFound},        // ERROR_BAD_NETPATH
    {55, Fault::NotFound},        // ERROR_DEV_NOT_EXIST
    {65, Fault::AccessDenied},    // ERROR_NETWORK_ACCESS_DENIED
    {67, Fault::NotFound},        // ERROR_BAD_NET_NAME
    {87, Fault::BadHandle},       // ERROR_INVALID_PARAMETER, as EINVAL
    {112, Fault::NoSpace},        // ERROR_DISK_FULL
    {123, Fault::NotFound},       // ERROR_INVALID_NAME
    {161, Fault::NotFound},       // ERROR_BAD_PATHNAME
    {206, Fault::NameTooLong},    // ERROR_FILENAME_EXCED_RANGE
    {223, Fault::FileTooLarge},   // ERROR_FILE_TOO_LARGE
    {225, Fault::AccessDenied},   // ERROR_VIRUS_INFECTED
    {267, Fault::NotFound},       // ERROR_DIRECTORY: a part is no folder
    {303, Fault::AccessDenied},   // ERROR_DELETE_PENDING
    {1224, Fault::AccessDenied},  // ERROR_USER_MAPPED_FILE
    {1260, Fault::AccessDenied},  // ERROR_ACCESS_DISABLED_BY_POLICY
    {1295, Fault::NoSpace},       // ERROR_DISK_QUOTA_EXCEEDED
    {1314, Fault::AccessDenied},  // ERROR_PRIVILEGE_NOT_HELD
    {1816, Fault::NoSpace},       // ERROR_NOT_ENOUGH_QUOTA
    {1920, Fault::AccessDenied},  // ERROR_CANT_ACCESS_FILE
    {1921, Fault::BadName},       // ERROR_CANT_RESOLVE_FILENAME: links loop
    {WindowsFileReadOnly, Fault::MarkedReadOnly},  // ERROR_FILE_READ_ONLY
};

}  // namespace

Fault WindowsFault(std::uint32_t code) {
  for (const WindowsCode& row : WindowsCodes) {
    if (row.code == code) return row.fault;
  }
  return Fault::SystemOther;
}

}  // namespace prognoz::platform
