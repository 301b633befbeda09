/*
 * Turns a failed status into a short reason for a message. Kinds listed in the switch get wording
 * of their own through Message; other kinds fall back to the platform's text for the system error
 * number. The order of the checks matters, since the first that matches decides.
 */
#include "files/base/system_reason.h"

#include "files/base/translation.h"
#include "platform/system.h"

namespace prognoz {

std::string ReasonOf(const Status& failed) {
  // A file marked read-only is a fact of the file, whether or not a call
  // of the system met it.
  if (failed.Kind() == Fault::MarkedReadOnly) {
    return Message("the file is read-only");
  }
  // Comes after the read-only check, which needs no system error, and before the switch: a
  // NotFound with error 0 therefore gives no reason, not "no such file or folder".
  if (failed.SystemError() == 0) {
    return Message("the system gives no reason");
  }
  switch (failed.Kind()) {
    case Fault::NotFound:
      return Message("no such file or folder");
    case Fault::AccessDenied:
      return Message("permission denied");
    case Fault::NoSpace:
      return Message("no space left on the device");
    case Fault::NameTooLong:
      return Message("file name too long");
    case Fault::IsFolder:
      return Message("is a folder");
    case Fault::OutOfMemory:
      return Message("not enough memory");
    case Fault::ReadOnlyDevice:
      return Message("read-only file system");
    case Fault::BadName:
      return Message("a loop of symbolic links");
    case Fault::FileTooLarge:
      return Message("the file would exceed the size limit");
    case Fault::TooManyFiles:
      return Message("too many files open");
    case Fault::ProgramRunning:
      return Message("the file is a program being run");
    default:
      break;
  }
  return platform::SystemMessage(failed.SystemError());
}

}  // namespace prognoz
