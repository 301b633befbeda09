/*
 * Turns a system status into the failure number of the operation that met it, so one fault can
 * give different numbers: AccessDenied stays AccessDenied on opening but becomes WriteDenied on
 * writing.
 */
#include "textio/system_failures.h"

namespace prognoz {

FailureNumber OpenFailureOf(const Status& status) {
  switch (status.Kind()) {
    case Fault::None:
      return FailureNumber::None;
    case Fault::NotFound:
    case Fault::BadName:
    case Fault::NameTooLong:
      return FailureNumber::FileNotFound;
    case Fault::AccessDenied:
    case Fault::MarkedReadOnly:
    case Fault::ReadOnlyDevice:
    case Fault::ProgramRunning:
    case Fault::IsFolder:  // no file to bind
      return FailureNumber::AccessDenied;
    case Fault::TooManyFiles:
      return FailureNumber::TooManyFiles;
    // BadHandle, which the write table lists, ends up here on opening.
    default:
      return FailureNumber::OpenRefused;
  }
}

FailureNumber WriteFailureOf(const Status& status) {
  switch (status.Kind()) {
    case Fault::None:
      return FailureNumber::None;
    case Fault::AccessDenied:
    case Fault::MarkedReadOnly:
    case Fault::ReadOnlyDevice:
    case Fault::BadHandle:
      return FailureNumber::WriteDenied;
    // TextUnit goes on writing when it gets None, so a fault without a case must still give a
    // failure.
    default:
      return FailureNumber::DiskFull;
  }
}

FailureNumber ReadFailureOf(const Status& status) {
  return status.Ok() ? FailureNumber::None : FailureNumber::ReadError;
}

}  // namespace prognoz
