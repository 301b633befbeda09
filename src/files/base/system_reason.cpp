#include "files/base/system_reason.h"

#include "files/base/message_format.h"
#include "files/base/translation.h"
#include "platform/system.h"

namespace prognoz {

std::string ReasonOf(const Status& failed) {
  if (failed.SystemError() == 0) {
    return Format(Tr("the system gives no reason"), {});
  }
  switch (failed.Kind()) {
    case Fault::NotFound:
      return Format(Tr("no such file or folder"), {});
    case Fault::AccessDenied:
      return Format(Tr("permission denied"), {});
    case Fault::NoSpace:
      return Format(Tr("no space left on the device"), {});
    case Fault::NameTooLong:
      return Format(Tr("file name too long"), {});
    case Fault::IsFolder:
      return Format(Tr("is a folder"), {});
    case Fault::OutOfMemory:
      return Format(Tr("not enough memory"), {});
    default:
      break;
  }
  return platform::SystemMessage(failed.SystemError());
}

}  // namespace prognoz
