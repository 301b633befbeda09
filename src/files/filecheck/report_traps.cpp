#include "files/filecheck/report_traps.h"

#include <string>

#include "files/base/input_records.h"
#include "files/base/system_reason.h"
#include "files/base/translation.h"
#include "platform/system.h"

namespace prognoz {
namespace {

// A report file that is an input by a link or a hard link, which prognoz
// binds for reading only, as a file an earlier unit is bound to.
bool FindReportOverInput(const FolderFile& report,
                         std::initializer_list<const FolderFile*> inputs,
                         MessageList& findings) {
  const platform::FileIdentity reportIdentity =
      platform::IdentityOf(report.path.c_str());
  for (const FolderFile* input : inputs) {
    if (!platform::SameFile(reportIdentity,
                            platform::IdentityOf(input->path.c_str()))) {
      continue;
    }
    findings.Add(report.name, 0, 0,
                 Message("is the same file as %s, through a link: prognoz "
                         "reads both inputs, then stops with run-time error "
                         "F6421 at the first line of the report and writes "
                         "nothing",
                         input->name));
    return true;
  }
  return false;
}

// The finding of a report file prognoz cannot bind, by what stands there.
std::string Unbound(platform::FileKind kind, FailureNumber failure) {
  switch (kind) {
    case platform::FileKind::Folder:
      return Message(
          "is a folder: prognoz cannot start: %s; the report must be a file, "
          "an empty one will do",
          FailureText(failure));
    case platform::FileKind::Socket:
      return Message(
          "is a socket: prognoz cannot start: %s; the report must be a file, "
          "an empty one will do",
          FailureText(failure));
    default:
      return Message(
          "prognoz cannot start: %s; the report file must exist, an empty "
          "one will do",
          FailureText(failure));
  }
}

// Why a file cannot be had for writing: its mark where it is marked
// read-only, else the system's refusal.
std::string WhyNotWritten(const FolderFile& report, const Status& refused) {
  const Status protection = platform::ProtectionOf(report.path.c_str());
  return ReasonOf(protection.Kind() == Fault::MarkedReadOnly ? protection
                                                             : refused);
}

}  // namespace

void FindReportTraps(const FolderFile& report,
                     std::initializer_list<const FolderFile*> inputs,
                     MessageList& findings) {
  const platform::FileKind kind = platform::KindOf(report.path.c_str());
  if (kind == platform::FileKind::Fifo) {
    findings.Add(report.name, 0, 0,
                 Message("is a FIFO, not a file: prognoz writes its report "
                         "into the pipe, where no file keeps it, and once "
                         "the pipe is full it waits until something reads "
                         "it, for ever when nothing does"));
    return;
  }
  if (kind == platform::FileKind::Device) {
    findings.Add(report.name, 0, 0,
                 Message("is a device, not a file: prognoz writes its report "
                         "to the device, where no file keeps it; a device "
                         "that takes no writes, such as /dev/full, stops it "
                         "with run-time error F6422 at the first line of the "
                         "report"));
    return;
  }
  const Binding binding = BindingOf(report.path);
  if (binding.failure != FailureNumber::None) {
    findings.Add(report.name, 0, 0, Unbound(kind, binding.failure));
    return;
  }
  if (FindReportOverInput(report, inputs, findings)) return;
  if (binding.access == platform::Access::ReadOnly) {
    findings.Add(
        report.name, 0, 0,
        // TRANSLATORS: %1$s is why: "permission denied", "read-only file
        // system", "the file is read-only".
        Message("prognoz may only read it (%1$s): it reads both inputs, then "
                "stops with run-time error F6421 at the first line of the "
                "report and leaves the old report as it was",
                WhyNotWritten(report, binding.readWriteRefused)));
  }
}

}  // namespace prognoz
