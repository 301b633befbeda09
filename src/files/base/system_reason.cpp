#include "files/base/system_reason.h"

#include "files/base/message_format.h"
#include "files/base/translation.h"
#include "platform/system.h"

namespace prognoz {

std::string ReasonOf(int systemError) {
  if (systemError == 0) return Format(Tr("the system gives no reason"), {});
  switch (platform::KindOfError(systemError)) {
    case platform::ErrorKind::NoSuchFile:
      return Format(Tr("no such file or folder"), {});
    case platform::ErrorKind::PermissionDenied:
      return Format(Tr("permission denied"), {});
    case platform::ErrorKind::NoSpace:
      return Format(Tr("no space left on the device"), {});
    case platform::ErrorKind::NameTooLong:
      return Format(Tr("file name too long"), {});
    case platform::ErrorKind::IsFolder:
      return Format(Tr("is a folder"), {});
    case platform::ErrorKind::OutOfMemory:
      return Format(Tr("not enough memory"), {});
    case platform::ErrorKind::ReadOnly:
      return Format(Tr("the file is read-only"), {});
    case platform::ErrorKind::Other:
      break;
  }
  return platform::SystemMessage(systemError);
}

}  // namespace prognoz
